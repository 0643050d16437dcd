// The HUD's combo bar, and the panel of cards that a full bar opens.
#include <algorithm>

#include "board/combo_handler.h"
#include "board/random_generator.h"
#include "ui/hud/game_play_hud.h"
#include "ui/hud/hud_support.h"

namespace Core {

using namespace hud;

namespace {
// How long the bar takes to fill or empty to its new point.
constexpr float ComboBarSeconds = 0.15f;
}  // namespace

void GamePlayHUD::OnComboPointChange(float point) {
  _curProcessValue = point;
  ComboAnim(ComboBarSeconds);
  if (point == 1) ResetComboBar();
}

void GamePlayHUD::ResetComboBar() {
  _curProcessValue = 0;
  ComboAnim(ComboBarSeconds);
  ShowComboCard();
}

void GamePlayHUD::ComboAnim(float speed) {
  _processTween.Pause();
  _processTween = _comboProcess->FillTo(_curProcessValue, speed).Ease(Easing::Linear);
}

void GamePlayHUD::SpawnComboFx(const std::string& query) {
  // The pool has a word for each combo size up to the largest.
  const int combo = std::min(Query::GetInt("combo", query), ComboHandler::LargestCombo);
  ObjectToPool& word = Pools().GetPoolObject("x" + std::to_string(combo), *_comboFxHolder);
  word.Node().SetLocalPosition({0, -1}).SetScale(75);
  word.StartSelfDespawnAfter(1.35f);

  ObjectToPool& spark = Pools().GetPoolObject(ComboFxName, *_comboFxHolder);
  engine::Node& node = spark.Node();
  Sequence(node)
      .Then(node.MoveTo(_cardHolderMini->WorldPosition(), AnimTime()).Ease(Easing::Linear))
      .Then(node.ScaleTo(0, 0.25f).Delay(0.9f))
      .OnComplete([&spark] { spark.SelfDespawn(); });
}

void GamePlayHUD::ShowComboCard() {
  if (Game().IsWin() || Game().IsPause() || _isShowComboCard || Board().IsWaitingWin()) return;

  Game().PauseGame();
  _isShowComboCard = true;
  _isCardPicked = false;
  _cardHolderMini->SetActive(false);
  _comboRewardHolder->SetOffset(_cardHolderStartPosition).SetScale(1);
  _outOfMoveTween.Complete();
  _comboCardFade.Kill();
  _topOverlay->Alpha = 0;
  _topOverlay->SetTakesInput(true);
  _comboCardFade = Sequence(*this)
                       .Then(_comboTiltle->Node().ScaleTo(1, 1.3f * AnimTime()).Ease(Easing::OutBounce))
                       .With(_topOverlay->FadeTo(1, AnimTime() / 2).Ease(Easing::InOutSine))
                       .With(_overlayComboRewardHolder->FadeTo(1, AnimTime() / 2).Ease(Easing::InOutSine))
                       .OnComplete([this] {
                         InitCards();
                         _comboCardAnim->SetTrigger("Show");
                       });
}

void GamePlayHUD::InitCards() {
  if (_skillsRatio.empty()) _skillsRatio = GameDataManager::GetComboSkillRatio();
  const int count = static_cast<int>(_cardItems.size());
  const std::vector<int> ids = RandomGenerator::ChooseUniqueSetWithProbs(count, _skillsRatio);
  // A table with fewer skills than cards repeats them, rather than leave the game paused before no cards.
  for (int i = 0; i < count; ++i) _cardItems[i]->Init(ids.at(i % std::max<std::size_t>(ids.size(), 1)), i);
}

void GamePlayHUD::SetComboCard(const std::string& query) {
  for (int i = 0; i < std::ssize(_cardItems); ++i) {
    const int id = Query::GetInt("skillId" + std::to_string(i + 1), query);
    if (_isCardPicked)
      _cardItems[i]->Replace(id);
    else
      _cardItems[i]->Init(id, i);
  }
}

void GamePlayHUD::OpenComboCard(const std::string& query) {
  // The picked card stays tappable while it turns, and must not give its reward twice.
  if (_isCardPicked) return;
  const int skillId = Query::GetInt("skillId", query);
  const int index = Query::GetInt("index", query);
  _isCardPicked = true;
  _isFreezeData = true;
  for (const auto& card : _cardItems) card->OpenCard(skillId, index);
}

void GamePlayHUD::ShowCollectSkillFx(const std::string& query) {
  const int id = Query::GetInt("id", query);
  const SkillDefinition* def = &SkillById(id);
  const SkillBtn* button = FindSkillBtn(id);
  if (!button) return CloseComboCard();
  FlyFromTouch(def->Icon, button->Node().WorldPosition(), [self = Handle(this), id, def] {
    self->StartRoutine(self->ShowCollectionSkillFxDone(id, def));
  });
}

Routine GamePlayHUD::ShowCollectionSkillFxDone(int id, const SkillDefinition* def) {
  const Handle<SkillBtn> button = FindSkillBtn(id);
  button->HighlightButton();
  co_await Seconds(0.35f);
  button->UpdateTextCost(*def);
  co_await Seconds(0.85f);
  button->HideHighlightButton();
  CloseComboCard();
}

void GamePlayHUD::CloseComboCard() {
  if (_comboCardTween.IsPlaying() || !_isShowComboCard) return;

  _cardHolderMini->SetActive(true);
  _topOverlay->SetTakesInput(false);
  // A card tapped while the panel folds would turn over behind it.
  for (const auto& card : _cardItems) card->_cardBtn->IsInteractable = false;
  _comboCardTween = _comboRewardHolder->ScaleYTo(0, AnimTime() / 2).Ease(Easing::InBack).OnComplete([this] {
    OnCloseComboCardCompleted();
  });
  _comboCardFade.Kill();
  _comboCardFade = Sequence(*this)
                       .Then(_topOverlay->FadeTo(0, AnimTime()).Ease(Easing::InOutSine))
                       .With(_comboTiltle->Node().ScaleTo(0, AnimTime() / 2).Ease(Easing::OutSine))
                       .With(_overlayComboRewardHolder->FadeTo(0, AnimTime()).Ease(Easing::InOutSine));
}

void GamePlayHUD::OnCloseComboCardCompleted() {
  _comboCardAnim->SetTrigger("Idle");
  for (const auto& card : _cardItems) card->Abandon();
  _isShowComboCard = false;
  _isCardPicked = false;
  _isFreezeData = _isShowWinCalculatingAnim;
  if (Game().IsWin()) return;

  Game().ResumeGame();
  // What changed while the HUD was frozen, such as coins granted or goals landed, shows now rather than at
  // the next change.
  Render();
  if (Board().CanMove() && Board().GetMoveLeft() <= 0) CheckBuyMoreMove();
}

}  // namespace Core
