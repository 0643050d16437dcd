/*
 * Plays the win screen as a chain in which each stage starts the next: fireworks, stars, reward
 * panel, flying coins, and then SpawnCollectionCallBack, which pays the reward and brings up the
 * next button. The skip button cancels the chain, sets the finished poses and reaches the same
 * payment by a shorter way. _collectedCallback keeps the payment to one for each showing, and
 * _lsSequence holds the tweens that a skip or a reset kills.
 */
#include "ui/win/win_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "board/star_reward_handler.h"
#include "core/effects/collect_item_fx.h"
#include "core/game_director.h"
#include "core/util/string_util.h"
#include "data/game_data_manager.h"
#include "engine/render/sprite_view.h"
#include "ui/gui_manager.h"
#include "ui/hud/game_play_hud.h"

namespace Core {

namespace {

constexpr float RewardRise = 100;
constexpr float PointFxScale = 127;
constexpr int CoinSortingOrder = 16;

std::int64_t Balance() { return GUIManager::State().UserLocalData().value().Coin; }

int ExtraCoinReward() {
  return Require(GameDataManager::LevelDefinition(), "the current level").ExtraCoinReward;
}

// All that the win pays but the extra reward: what its count paid for the moves and charges left, and the
// level's own reward.
int CoinRewardFromMoveLeftAndLevel() {
  // The cast gives null for a missing view as well as for one of another class, so one Require
  // covers both.
  const auto* hud =
      dynamic_cast<const GamePlayHUD*>(GameDirector::Instance().GUIManager().FindView(ViewType::HUDPlay));
  return Require(hud, "the HUD").WinCoins() + GUIManager::State().RewardCoin;
}

}  // namespace

void WinView::OnFirstFrame() {
  // Taken before any animation moves the container, since both ways of showing the reward place it
  // from here.
  _rewardContainerStartPos = _rewardContainer->Offset();
  GUIManager::AssignToCameraCanvas(Node());
  // ResetToDefault scales the holder, so it has to be known before that call.
  _playNextBtnHolder = _playNextBtn->Node().Parent();
  _playNextBtn->Clicked.Add([this] { PlayNextLevel(); });
  ResetToDefault();
  _skipBtn->Clicked.Add([this] { SkipAllFxAnimWhenTouch(); });
}

void WinView::Show() {
  // The counter takes over from the HUD's, which the count has brought to the balance.
  _iconCoinText->SetText(StringUtil::FormatNumber(Balance()));
  View::Show();
}

void WinView::OnShowComplete() {
  const int extra = ExtraCoinReward();
  _extraRewardDescription->Node().SetActive(extra > 0);
  _extraRewardItem->Node().SetActive(extra > 0);
  if (extra > 0) {
    _extraRewardDescription->SetText("You reach level " + GameDataManager::LevelDefinition()->LevelName +
                                     "!\nGreat job extra reward");
    _extraRewardItem->Init(extra);
  }
  // The star loops index _lsStar with at(), which throws past its end, hence the cap.
  _starNum = std::min(GameDirector::Instance().StarRewardHandler().GetTotalStar(), MaxStars);
  _rewardItem->Init(CoinRewardFromMoveLeftAndLevel());
  StartRoutine(ShowFireWorkPerSecond());
  // Offered only now, because a skip relies on _starNum and the amounts set above.
  _skipBtn->Node().SetActive(true);
}

Routine WinView::ShowFireWorkPerSecond() {
  if (_skipAllFx) co_return;
  for (auto firework = _fireworks.rbegin(); firework != _fireworks.rend(); ++firework) {
    (*firework)->SetActive(true);
    // The last firework is followed by a wait too, so three of them hold back the stars for 0.75
    // of _uiAnimSpeed().
    co_await Seconds(_uiAnimSpeed() * 0.25f);
  }
  ShowStar();
}

void WinView::ShowStar() {
  const Sequence show(*this);
  show.Then(_congratText->ScaleTo(1, _uiAnimSpeed() * 1.3f).Ease(Easing::OutBounce));
  // With three stars, the grey sockets grow beside the text with delays of 0, 0.05 and 0.1. The
  // yellow stars then fall one after another.
  for (int i = 0; i < _starNum; ++i)
    show.With(_lsStar.at(i)->AnimShowGrey().Delay(0.05f * static_cast<float>(i)));
  for (int i = 0; i < _starNum; ++i) show.Then(_lsStar.at(i)->ScaleDownAnim());
  _lsSequence.push_back(show.OnComplete([this] { ShowReward(); }));
}

void WinView::ShowReward() {
  ShowFxPointAndSunlight();
  const float step = _uiAnimSpeed() / 6;
  // An earlier showing leaves the container moved, and ResetToDefault restores only its scale.
  _rewardContainer->SetOffset(_rewardContainerStartPos).SetScale(0);
  const auto flyCoins = [this] {
    StartRoutine(PlayFxCollectCoin(_rewardItem->Node().WorldPosition(), 0));
    if (ExtraCoinReward() > 0)
      StartRoutine(PlayFxCollectCoin(_extraRewardItem->Node().WorldPosition(), 0.15f));
  };
  _lsSequence.push_back(Sequence(*this)
                            .Wait(0.35f)
                            .Then(_rewardContainer->OffsetYTo(RewardRise, step).Ease(Easing::InOutQuad))
                            .Then(_rewardContainer->ScaleTo(1, step).Ease(Easing::InQuad))
                            .OnComplete(flyCoins));
}

void WinView::ShowFxPointAndSunlight() {
  const float step = _uiAnimSpeed() / 6;
  _lsSequence.push_back(Sequence(*this)
                            .Then(_sunlightFx->ScaleTo(1, step).Ease(Easing::InFlash))
                            .Call([this] { _pointFx->SetActive(true); })
                            .Then(_pointFx->ScaleTo(PointFxScale, step).Ease(Easing::InFlash)));
}

// As a routine, a coin that has not left yet is dropped by StopRoutines; one in the air needs
// CoinFlights::StopAll.
Routine WinView::PlayFxCollectCoin(Vec2 startPos, float delay) {
  co_await Seconds(delay);
  SpawnCollectCoinFx(startPos);
}

void WinView::SpawnCollectCoinFx(Vec2 startPos) {
  CollectItemFx& coin =
      _fxCollectCoin.Launch(startPos, 1, _iconCoin->WorldPosition(), [this] { SpawnCollectionCallBack(); });
  coin._model->SortingOrder = CoinSortingOrder;
}

void WinView::SpawnCollectionCallBack() {
  // With an extra reward two coins fly, and the first to land pays for both.
  if (std::exchange(_collectedCallback, true)) return;

  // WinCoins is left out, as the HUD's count has paid it already. With WinCoins 30, RewardCoin 50
  // and an extra 20, the items read 80 and 20, and 70 is posted.
  const int reward = GUIManager::State().RewardCoin + ExtraCoinReward();
  const std::int64_t before = Balance();
  Post(UserDataAction::ChangeCoin, {Query::Pair("coin", reward), "source=levelReward"});
  // The counter counts up from what the player had to what the player has, and reads as a number all along.
  const std::int64_t after = Balance();
  _lsSequence.push_back(
      Tweens::Progress(*_iconCoinText, 1, [label = _iconCoinText, before, after](float done) {
        // From 100 to 170, a `done` of 0.5 gives 35, and the label reads 135.
        const auto counted =
            static_cast<std::int64_t>(std::llround(static_cast<double>(after - before) * done));
        label->SetText(StringUtil::FormatNumber(before + counted));
      }));
  _lsSequence.push_back(ShowBtnPlayNext());
}

Tween WinView::ShowBtnPlayNext() {
  return _playNextBtnHolder->SetScale(0)
      .ScaleTo(1, _uiAnimSpeed() * 0.5f)
      .Ease(Easing::OutBounce)
      .OnComplete([this] { _tapToContinueGroup->SetTakesInput(true); });
}

void WinView::PlayNextLevel() {
  // The extra reward's coin may still be on its way when the button is tapped.
  _fxCollectCoin.StopAll();
  StopRoutines();
  Post(UIAction::WinContinue);
}

void WinView::SkipAllFxAnimWhenTouch() {
  // After the payment there is nothing left to skip, and cancelling would kill the running counter
  // and the button's tween.
  if (_collectedCallback || _skipAllFx) return;
  _skipAllFx = true;
  _skipBtn->Node().SetActive(false);
  HideAllFireWorks();
  // Has to come before the poses below, or running tweens would write over them. It also stops
  // routines, so ShowRewardImmediately can start only afterwards.
  CancelAllSequenceFxAnim();
  ShowStartImmediately();
  ShowSunlightPointFxImmediately();
  _congratText->SetScale(1);
  StartRoutine(ShowRewardImmediately());
}

void WinView::CancelAllSequenceFxAnim() {
  for (const Tween& sequence : std::exchange(_lsSequence, {})) sequence.Kill();
  _fxCollectCoin.StopAll();
  StopRoutines();
}

void WinView::ShowStartImmediately() {
  for (int i = 0; i < _starNum; ++i) _lsStar.at(i)->ShowAllIcon();
}

void WinView::ShowSunlightPointFxImmediately() {
  _sunlightFx->SetActive(true).SetScale(1);
  _pointFx->SetActive(true).SetScale(PointFxScale);
}

Routine WinView::ShowRewardImmediately() {
  co_await Seconds(_uiAnimSpeed() * 1.5f);
  _rewardContainer->SetOffset(_rewardContainerStartPos + Vec2{0, RewardRise}).SetScale(1);
  // No coin flies after a skip, so the payment is called directly instead of on a landing.
  SpawnCollectionCallBack();
}

void WinView::OnHideComplete() {
  View::OnHideComplete();
  ResetToDefault();
  // ResetToDefault does not touch the stars.
  for (const auto& star : _lsStar) star->HideAllIcon();
  _tapToContinueGroup->SetTakesInput(false);
}

void WinView::ResetToDefault() {
  // Cancelled first, so that no running stage changes what is reset below. Clearing
  // _collectedCallback then lets the next showing pay again.
  CancelAllSequenceFxAnim();
  _collectedCallback = false;
  _skipAllFx = false;
  HideAllFireWorks();
  _rewardContainer->SetScale(0);
  _congratText->SetScale(0);
  _playNextBtnHolder->SetScale(0);
  HideFxPointAndSunlight();
  _skipBtn->Node().SetActive(false);
}

void WinView::HideAllFireWorks() {
  for (const auto& firework : _fireworks) firework->SetActive(false);
}

void WinView::HideFxPointAndSunlight() {
  // The point effect vanishes at once while the sunlight shrinks. Its own scale goes to 0
  // afterwards, out of sight, so that it can grow again next time.
  _pointFx->SetActive(false);
  Sequence(*this)
      .Then(_sunlightFx->ScaleTo(0, _uiAnimSpeed()).Ease(Easing::InFlash))
      .Then(_pointFx->ScaleTo(0, _uiAnimSpeed()).Ease(Easing::InFlash));
}

void WinView::BackToHome() { Post(UIAction::BackToHome); }

void WinView::PlayRewardItemAnim() {
  _rewardItem->PlayAnim();
  _extraRewardItem->PlayAnim();
}

void WinView::AnimReceiveCoin() {
  _iconCoin->ScaleTo(1.2f, _uiAnimSpeed()).Ease(Easing::InOutBack).Loops(2);
  _iconCoinText->ScrambleTo("20000", _uiAnimSpeed()).Ease(Easing::InQuad);
}

}  // namespace Core
