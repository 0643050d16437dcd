/*
 * Starts tweens timed by GameController, testing the very object that is animated so that repeated
 * calls do not stack.
 */
#include "core/effects/tween_util.h"

#include "core/game_controller.h"

namespace Core::TweenUtil {

Tween Obj2DFlashing(SpriteView& sp) {
  // Comes before the test, so the node is switched on even when no new tween starts.
  sp.Node().SetActive(true);
  if (Tweens::IsTweening(sp)) return {};
  return sp.FadeTo(0.25f, 2 * GameController::GameSpeed())
      .Ease(GameController::MergeEaseType())
      .Loops(Endless, LoopType::Restart);
}

Tween SelectedCellAnim(Node& t) {
  if (Tweens::IsTweening(t)) return {};
  // Restart makes the second loop shrink from the starting scale again.
  return t.ScaleTo(0.9f, GameController::GameSpeed() * 0.5f).Ease(Easing::InSine).Loops(2, LoopType::Restart);
}

Tween UIGlowing(Group& c) {
  c.Node().SetActive(true);
  if (Tweens::IsTweening(c)) return {};
  return c.FadeTo(1, GameController::UIAnimSpeed())
      .Ease(GameController::MergeEaseType())
      .Loops(Endless, LoopType::ThereAndBack);
}

}  // namespace Core::TweenUtil
