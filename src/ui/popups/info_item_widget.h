// One goal in a popup: its icon, with an amount, a tick or a cross.
#pragma once

#include "core/pooling/object_to_pool.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace Core {

class InfoItemWidget : public UIObjectToPool {
 public:
  // Set by the scene.
  Handle<Image> _icon;
  Handle<Label> _amount;
  Handle<engine::Node> _iconCheck;
  Handle<engine::Node> _iconCross;

  void InitializeInfo(const Sprite* sprite, int amount, engine::Node& parent);
  void InitializePassed(const Sprite* sprite, engine::Node& parent);
  void InitializeFailed(const Sprite* sprite, engine::Node& parent);

 private:
  // Of the amount, the tick and the cross, only `mark` is shown.
  void Initialize(const Sprite* sprite, const engine::Node& mark, engine::Node& parent);
  void InitTransform(engine::Node& parent);
};

}  // namespace Core
