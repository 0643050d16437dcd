#include "ui/hud/goal_widget.h"

#include <algorithm>

#include "core/game_controller.h"

namespace Core {

void GoalWidget::Initialize(const Sprite* sprite, int amount, engine::Node& parent) {
  _change.Kill();
  _icon->Sprite = sprite;
  _icon->Node().SetScale(1);
  Node().SetParent(parent);
  Node().SetScale(1).SetLocalPosition(Vec2{0});
  _curAmount = amount;
  StartRoutine(PublishPosition());
  Refresh(amount);
}

Routine GoalWidget::PublishPosition() {
  // The row is laid out by then.
  co_await NextFrame();
  if (_icon->Sprite) GameController::UpdateGoalsPosition(_icon->Sprite->Name, Node().WorldPosition());
}

void GoalWidget::Refresh(int amount) {
  amount = std::max(amount, 0);
  if (amount == 0 && _curAmount == 0) return;

  const int previous = std::exchange(_curAmount, amount);
  _amount->SetText(std::to_string(amount));
  _amount->Node().SetActive(amount != 0);
  _iconCheck->Node().SetActive(amount == 0);
  if (amount == previous) return;

  if (amount != 0) {
    _change = PunchIcon();
    return;
  }
  _iconCheck->Tint.A = 0;
  _iconCheck->Node().SetScale(1.5f);
  _change = Sequence(*this)
                .Then(PunchIcon())
                .Then(_iconCheck->FadeTo(1, 0.5f).Ease(Easing::OutSine))
                .Then(_iconCheck->Node().ScaleTo(1, 0.75f).Ease(Easing::InSine));
}

Tween GoalWidget::PunchIcon() {
  // A punch ends at the size it began with, so it must not begin in the middle of another.
  _change.Kill();
  return _icon->Node().SetScale(1).ScaleTo(1.2f, 0.25f).Loops(2).Ease(Easing::OutSine);
}

}  // namespace Core
