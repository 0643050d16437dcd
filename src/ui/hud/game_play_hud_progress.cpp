// The HUD's goal counters, ladder and star bar.
#include <algorithm>

#include "ui/gui_manager.h"
#include "ui/hud/game_play_hud.h"
#include "ui/hud/hud_support.h"
#include "ui/hud/star_marks.h"

namespace Core {

using namespace hud;

namespace {

// Caps the ladder at slots 0 to 9, and holds the glow to slot 9 at most.
constexpr int LongestLadder = 10;
// How many values the ladder shows below its top one.
constexpr int LadderReach = 5;

// The vector is emptied before the first widget goes back, so nothing that SelfDespawn sets off
// can find a handle to a returned one.
template <class Widget>
void ReturnToPool(std::vector<Handle<Widget>>& widgets) {
  for (const Handle<Widget>& widget : std::exchange(widgets, {}))
    if (widget) widget->SelfDespawn();
}

}  // namespace

void GamePlayHUD::SetupGoals() {
  const std::vector<GoalDefinition>& goals = GUIManager::State().Goals;
  if (goals.empty()) return;

  // An equal count is taken for the same goals: only the amounts change and the sprites stay, so
  // goals of another kind need ResetGoals first.
  if (_goalWidgets.size() == goals.size()) {
    for (std::size_t i = 0; i < goals.size(); ++i) _goalWidgets[i]->Refresh(goals[i].Amount);
    return;
  }
  ResetGoals();
  for (const GoalDefinition& goal : goals) {
    auto& widget = Pools().GetPoolObject<GoalWidget>(GoalObjName);
    widget.Initialize(goal.GetSprite(), goal.Amount, *_goalHolder);
    // Read before the widget joins the vector, so it equals the goal's own index.
    widget.Node().SetSiblingIndex(static_cast<int>(_goalWidgets.size()));
    _goalWidgets.emplace_back(widget);
  }
}

void GamePlayHUD::ResetGoals() { ReturnToPool(_goalWidgets); }

void GamePlayHUD::SetupTargetObjs() {
  const auto level = GameDataManager::LevelDefinition();
  if (!level) return;

  const int top = GUIManager::State().MaxTargetObjIndex;
  const int length = std::min(top + 1, LongestLadder);
  const int spriteCount = static_cast<int>(level->MergeItems.size());
  const int glowing = std::min(BoardController::GetSpriteIndexByValue(BoardController::MaxBoardObjValue()),
                               LongestLadder - 1);

  if (std::ssize(_targetWidgets) != length) {
    ResetTargetObjs();
    _targetWidgets.resize(length);
    // With top at 7 the length is 8: slots 2 to 7 are filled, and 0 and 1 stay empty, as do slots
    // past the level's sprites.
    for (int k = std::max(top - LadderReach, 0); k < std::min(length, spriteCount); ++k) {
      auto& widget = Pools().GetPoolObject<TargetWidget>(TargetObjName);
      widget.Initialize(level->MergeItems[k], *_targetHolder);
      widget.Node().SetSiblingIndex(static_cast<int>(_targetHolder->Children().size()));
      if (k == length - 1) widget.HideDivine();
      _targetWidgets[k] = widget;
    }
  }

  for (int k = 0; k < std::min(length, spriteCount); ++k) {
    TargetWidget* widget = _targetWidgets[k].Get();
    if (!widget) continue;
    widget->UpdateIcon(level->MergeItems[k]);
    // With 5 sprites and a length of 8 the row ends at slot 4, which the test against length above
    // does not catch.
    if (k == spriteCount - 1) widget->HideDivine();
    if (k == glowing)
      widget->ShowGlow();
    else
      widget->HideGlow();
  }
}

void GamePlayHUD::ResetTargetObjs() { ReturnToPool(_targetWidgets); }

void GamePlayHUD::OnStarRewardChange() {
  const float target = GUIManager::State().StarRewardPoint;
  if (_starRewardProcess->Fill == target || _starRewardTween.IsPlaying()) return;
  // A change that comes meanwhile waits for the next render.
  _starRewardTween = _starRewardProcess->FillTo(target, AnimTime()).Ease(Easing::OutSine);
}

// A scale of 0 marks a star that has not grown yet. The tween test covers the moment when its
// growth has begun but the scale still reads 0.
void GamePlayHUD::GrowPassedStars() {
  for (std::size_t i = 0; i < std::min(_rewardStars.size(), StarMarks().size()); ++i) {
    engine::Node& star = *_rewardStars[i];
    if (star.Scale().x == 0 && HasPassedStarMark(i, _starRewardProcess->Fill) && !Tweens::IsTweening(star))
      RewardBoxAnim(star);
  }
}

// Ends at scale 1, which keeps GrowPassedStars from playing it again on the same star.
void GamePlayHUD::RewardBoxAnim(engine::Node& box) {
  Sequence(box)
      .Then(box.ScaleTo(1.75f, AnimTime()).Ease(Easing::OutQuad))
      .Then(box.ScaleTo(1, AnimTime() / 2).Delay(0.15f).Ease(Easing::OutBounce));
}

}  // namespace Core
