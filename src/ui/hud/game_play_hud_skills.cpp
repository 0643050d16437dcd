// The HUD's skill buttons, the guide to an armed skill, and the flights of what a skill has given.
#include "board/skill.h"
#include "ui/hud/game_play_hud.h"
#include "ui/hud/hud_support.h"

namespace Core {

using namespace hud;

namespace {

// Input switches at once, while the alpha takes its time. Fades still running on the part are
// killed first, or a show and a hide would pull its alpha both ways.
void FadeGuidePart(Group& part, bool isShown) {
  part.SetTakesInput(isShown);
  Tweens::KillAllOf(part);
  part.FadeTo(isShown ? 1 : 0, AnimTime());
}

// Passed to the flights as their landing callback, so the board's step stays open until the icon
// has arrived.
void EndBoardStep() { Post(BoardAction::MoveCompleted, {BoardController::StepEndedByRoutine}); }

}  // namespace

// Runs again after each OkSkill: Init is then repeated on every button found, while try_emplace
// leaves the map's entries alone. A skill without a definition gets no entry, and FindSkillBtn
// answers null for it.
void GamePlayHUD::InitButtonsSkill() {
  const std::pair<int, Handle<SkillBtn>> buttons[] = {{SkillTableId::FiveMove, _btnBuyMoreMove},
                                                      {SkillTableId::Shuffle, _btnShuffle},
                                                      {SkillTableId::Swap, _btnSwap},
                                                      {SkillTableId::GainOne, _btnGainOneLevel}};
  for (const auto& [id, button] : buttons) {
    const SkillDefinition* def = Abilities().GetSkillById(id);
    if (!def) continue;
    button->Init(*def, id);
    _skillButtons.try_emplace(def->Id, button);
  }
}

SkillBtn* GamePlayHUD::FindSkillBtn(int id) const {
  const auto found = _skillButtons.find(id);
  return found == _skillButtons.end() ? nullptr : found->second.Get();
}

void GamePlayHUD::ShowHighLightBtnSkillById(int id) {
  if (SkillBtn* button = FindSkillBtn(id)) button->HighlightButton();
}

void GamePlayHUD::HideHighLightBtnSkillById(int id) {
  if (SkillBtn* button = FindSkillBtn(id)) button->HideHighlightButton();
}

// The cast comes first, since a refused one must show neither highlight nor guide. A skill that
// needs no guide stops after its highlight.
void GamePlayHUD::ShowSkillGuide(const std::string& query) {
  const int id = Query::GetInt("id", query);
  const bool fromCard = Query::GetBool("fromCard", query);
  const SkillDefinition& def = SkillById(id);
  if (!CastSkill(def, id, fromCard)) return;

  if (def.IsStorable) ShowHighLightBtnSkillById(id);
  if (!def.IsNeedGuide) return;

  _guideSkillIcon->Sprite = def.IconBig;
  _guideSkillTitle->SetText(def.SkillName);
  _guideSkillBtnOkText->SetText(def.SkillName);
  _guideSkillDescription->SetText(def.CallToAction);
  // The same three buttons serve every skill. Without the removal, one click would also run the
  // listeners of skills shown earlier. The OK listener keeps def by reference, so the definition
  // must outlive the guide.
  const auto rewire = [this](Button& button, std::function<void()> listener) {
    button.Clicked.Remove(this);
    button.Clicked.Add(std::move(listener), this);
  };
  rewire(*_guideSkillBtnOk, [this, &def, fromCard] { GuideButtonOkClick(def, fromCard); });
  rewire(*_guideSkillBtnCancelHeader, [this, id] { GuideButtonCancelClick(id); });
  rewire(*_guideSkillBtnCancelFooter, [this, id] { GuideButtonCancelClick(id); });
  ShowUIGuideSkill(def.Skill);
}

bool GamePlayHUD::CastSkill(const SkillDefinition& def, int skillId, bool fromCard) {
  const bool isTaken = Abilities().CanCast(def.Skill) && !Game().IsWin();
  // The hand is only switched off here, so that HideUIGuideSkill can bring it back. Casting
  // FiveMove returns it to the pool, in HandleCastSkill.
  if (isTaken && _handTutorial) _handTutorial->Node().SetActive(false);
  // Posted even when refused, since it is also what closes the card panel.
  Post(BoardAction::Ability,
       {Query::Pair("skill", def.Skill), Query::Pair("id", skillId), Query::Pair("fromCard", fromCard)});
  return isTaken;
}

void GamePlayHUD::HandleCastSkill(BoardAction action, const std::string& query) {
  switch (action) {
    case BoardAction::Ability:
      CloseComboCard();
      if (Query::GetEnum<Skill>("skill", query) == Skill::FiveMove) RemoveOutOfMovePointer();
      break;
    case BoardAction::OkSkill:
      HideUIGuideSkill();
      InitButtonsSkill();
      break;
    case BoardAction::DispatchCompleted:
      // A step that ends under an open guide has dropped its skill, as a failed payment does.
      if (!_guideHolder->IsInteractable) break;
      [[fallthrough]];
    case BoardAction::CancelSkill:
      HideUIGuideSkill();
      // CancelSkill is posted without an id, so the highlight is taken from all the buttons.
      for (const auto& [id, button] : _skillButtons) button->HideHighlightButton();
      break;
    default: break;
  }
}

// Derived from the guide's current state rather than tweened apart, so the two cannot drift: a
// guide at alpha 0.25 leaves these at 0.75.
void GamePlayHUD::GiveWayToSkillGuide() {
  for (const Handle<Group>& place : _guideTakesPlaceOf) {
    place->Alpha = 1 - _guideHolder->Alpha;
    place->BlocksPointer = !_guideHolder->BlocksPointer;
  }
}

void GamePlayHUD::ShowUIGuideSkill(Skill skill) {
  // A guide reopened while it still fades out starts from nothing again.
  _guideHolder->Alpha = 0;
  FadeGuidePart(*_guideHolder, true);
  // The other skills are played on the board, which the body would cover.
  if (skill == Skill::Shuffle) FadeGuidePart(*_guideBodyHolder, true);
}

void GamePlayHUD::HideUIGuideSkill() {
  // Stands before the early return, because a cast without a guide has hidden the hand too.
  if (_handTutorial) _handTutorial->Node().SetActive(true);
  // Alpha alone would not do: a guide opened just now still has alpha 0 but already takes input,
  // and must be closed.
  if (_guideHolder->Alpha == 0 && !_guideHolder->IsInteractable) return;
  FadeGuidePart(*_guideHolder, false);
  FadeGuidePart(*_guideBodyHolder, false);
}

// Leaves the guide open here; HandleCastSkill closes it when the posted action comes round.
void GamePlayHUD::GuideButtonOkClick(const SkillDefinition& def, bool fromCard) {
  if (!_lastClick.Accept()) return;
  Post(BoardAction::OkSkill,
       {Query::Pair("skill", def.Skill), Query::Pair("id", def.Id), Query::Pair("fromCard", fromCard)});
}

void GamePlayHUD::GuideButtonCancelClick(int id) {
  if (!_lastClick.Accept()) return;
  HideHighLightBtnSkillById(id);
  HideUIGuideSkill();
  Post(BoardAction::CancelSkill);
}

void GamePlayHUD::Add5MoveFx() {
  const SkillDefinition* def = nullptr;
  Abilities().TryGetSkill(Skill::FiveMove, def);
  FlyFromTouch(Require(def, "the skill FiveMove").IconBig, _moveCount->Node().WorldPosition(), EndBoardStep);
}

void GamePlayHUD::AddCoinFx(const std::string& query) {
  FlyFromTouch(SkillById(Query::GetInt("id", query)).Icon, _coinImage->WorldPosition(),
               [self = Handle(this)] {
                 // During the count of a win the freeze belongs to the count, and ShowWin lifts
                 // it. Otherwise it ends before the step does, so that a render set off by the
                 // step's end is not skipped.
                 if (!self->_isShowWinCalculatingAnim) self->_isFreezeData = false;
                 EndBoardStep();
               });
}

}  // namespace Core
