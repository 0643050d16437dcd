// The win screen: fireworks, the earned stars, the level's reward and the way on.
#pragma once

#include <vector>

#include "engine/canvas/button.h"
#include "ui/view.h"
#include "ui/win/coin_flights.h"
#include "ui/win/reward_item.h"
#include "ui/win/star_item.h"

namespace Core {

class WinView : public View {
 public:
  static constexpr int MaxStars = 3;

  // Set by the scene.
  std::vector<Handle<StarItem>> _lsStar;
  Handle<RewardItem> _rewardItem;
  Handle<RewardItem> _extraRewardItem;
  Handle<Label> _extraRewardDescription;
  Handle<engine::Node> _rewardContainer;
  Handle<engine::Node> _congratText;
  // Only a touch area: the looks belong to its parent, which is scaled in to offer it.
  Handle<Button> _playNextBtn;
  Handle<Group> _tapToContinueGroup;
  Handle<Button> _skipBtn;
  Handle<engine::Node> _iconCoin;
  Handle<Label> _iconCoinText;
  std::vector<Handle<engine::Node>> _fireworks;
  Handle<engine::Node> _pointFx;
  Handle<engine::Node> _sunlightFx;

  void Render() override {}
  void Show() override;
  void OnShowComplete() override;
  void OnHideComplete() override;

  // For the scene's animations and controls.
  void BackToHome();
  void PlayRewardItemAnim();
  void AnimReceiveCoin();

 protected:
  void OnFirstFrame() override;

 private:
  // The show, in its order.
  Routine ShowFireWorkPerSecond();
  void ShowStar();
  void ShowReward();
  void ShowFxPointAndSunlight();
  Routine PlayFxCollectCoin(Vec2 startPos, float delay);
  void SpawnCollectCoinFx(Vec2 startPos);
  void SpawnCollectionCallBack();
  Tween ShowBtnPlayNext();
  void PlayNextLevel();

  // The short way through it.
  void SkipAllFxAnimWhenTouch();
  void CancelAllSequenceFxAnim();
  void ShowStartImmediately();
  void ShowSunlightPointFxImmediately();
  Routine ShowRewardImmediately();

  void ResetToDefault();
  void HideAllFireWorks();
  void HideFxPointAndSunlight();

  Vec2 _rewardContainerStartPos{0};
  Handle<engine::Node> _playNextBtnHolder;
  int _starNum = 0;
  CoinFlights _fxCollectCoin;
  // The level's reward has been granted in this showing.
  bool _collectedCallback = false;
  bool _skipAllFx = false;
  std::vector<Tween> _lsSequence;
};

}  // namespace Core
