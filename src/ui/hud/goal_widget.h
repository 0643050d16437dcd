// The HUD's counter for one goal of the level.
#pragma once

#include "core/pooling/object_to_pool.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace Core {

class GoalWidget : public UIObjectToPool {
 public:
  // Set by the scene.
  Handle<Image> _icon;
  Handle<Label> _amount;
  Handle<Image> _iconCheck;

  void Initialize(const Sprite* sprite, int amount, engine::Node& parent);
  // Shows what is still to collect; a goal that was overshot counts as met.
  void Refresh(int amount);

 private:
  Routine PublishPosition();
  Tween PunchIcon();

  int _curAmount = 0;
  Tween _change;
};

}  // namespace Core
