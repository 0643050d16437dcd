/*
 * Takes a card from dealing to reward. Init lays it face down, a tap only posts OpenComboCard, and
 * OpenCard plays the flip, at whose end AddTempSkill posts the reward. _isRewardDue decides
 * whether anything is given, and Replace and Abandon clear it while the flip may still be running.
 */
#include "ui/hud/card_item.h"

#include "core/effects/tween_util.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/util/string_util.h"
#include "data/game_data_manager.h"

namespace Core {

namespace {
constexpr float OtherCardsDelay = 0.75f;
constexpr float ReadingTime = 1.25f;
}  // namespace

void CardItem::OnFirstFrame() {
  _animSpeed = GameController::UIAnimSpeed() / 2;
  _cardBtn->Clicked.Add([this] { OnTap(); });
}

const SkillDefinition& CardItem::Definition() const {
  return Require(GameDataManager::GetSkillDefinitionById(_skillId), "the skill of a card");
}

void CardItem::Init(int skillId, int cardIndex) {
  // The card is reused, and an old flip that completed later would act on the new skill.
  Abandon();
  _cardFront->SetScale({0, 1});
  _cardBack->SetScale(1);
  _selectedCardGlow->Alpha = 0;
  _skillId = skillId;
  _cardIndex = cardIndex;
  _cardBtn->IsInteractable = true;
  _rewardIcon->Sprite = Definition().IconBig;
}

void CardItem::OnTap() {
  if (!_lastClick.Accept()) return;
  Post(UIAction::OpenComboCard, {Query::Pair("skillId", _skillId), Query::Pair("index", _cardIndex)});
}

void CardItem::OpenCard(int /*skillId*/, int index) {
  const bool isPicked = index == _cardIndex;
  _cardBtn->IsInteractable = isPicked;
  _isRewardDue = isPicked;
  ShowFace();
  _selectedCardGlow->Alpha = 0;
  if (isPicked) {
    _overlay->FadeTo(0, 0.1f);
    StartGlow();
  } else {
    _overlay->FadeTo(1, GameController::UIAnimSpeed() / 2);
  }

  _cardBack->SetScale(1);
  _cardFront->SetScale({0, 1});
  // With _animSpeed at 0.2, the picked card completes after 0.2 + 0.2 + 1.25 = 1.65 and the others
  // 0.75 later. Those reach AddTempSkill too, but no reward is due for them.
  _flip = Sequence(*this)
              .Wait(isPicked ? 0 : OtherCardsDelay)
              .Then(_cardBack->ScaleXTo(0, _animSpeed).Ease(Easing::InSine))
              .Then(_cardFront->ScaleXTo(1, _animSpeed).Ease(Easing::InSine))
              .Wait(ReadingTime)
              .OnComplete([this] { AddTempSkill(); });
}

void CardItem::Replace(int skillId) {
  _skillId = skillId;
  _isRewardDue = false;
  ShowFace();
}

void CardItem::Abandon() {
  _flip.Kill();
  // Paused and not killed, so that StartGlow can resume the same tween.
  _glowTween.Pause();
  _isRewardDue = false;
}

void CardItem::ShowFace() {
  const SkillDefinition& def = Definition();
  const int coins = def.Skill == Skill::AddCoin ? def.GetValue() : 0;
  // The label is emptied for a skill without coins, because a reused or replaced card may still
  // show an amount.
  _amount->SetText(coins >= 1 ? StringUtil::FormatNumber(coins) : "");
  _rewardIcon->Sprite = def.IconBig;
}

void CardItem::StartGlow() {
  // A living tween is resumed, since a second one would work on the same glow.
  if (_glowTween.IsAlive())
    _glowTween.Play();
  else
    _glowTween = TweenUtil::UIGlowing(*_selectedCardGlow);
}

void CardItem::AddTempSkill() {
  _glowTween.Pause();
  // The flag is cleared as it is read, before anything is posted, so one opening cannot pay twice.
  if (!std::exchange(_isRewardDue, false)) return;

  const SkillDefinition& def = Definition();
  if (def.IsStorable) {
    Post(UIAction::ShowCollectSkillFx, {Query::Pair("id", _skillId)});
    Post(BoardAction::AddCardSkill, {Query::Pair("skill", def.Skill), Query::Pair("amount", 1)});
  } else {
    Post(UIAction::ShowSkillGuide, {Query::Pair("id", _skillId), Query::Pair("fromCard", true)});
  }
}

}  // namespace Core
