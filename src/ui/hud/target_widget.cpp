/*
 * Fits a pooled ladder step with its icon and parent, and undoes what HideDivine and ShowGlow may
 * have left from an earlier use.
 */
#include "ui/hud/target_widget.h"

namespace Core {

void TargetWidget::Initialize(const Sprite* sprite, engine::Node& parent) {
  UpdateIcon(sprite);
  Node().SetParent(parent);
  Node().SetScale(1).SetLocalPosition(Vec2{0});
  _arrow->Node().SetActive(true);
  HideGlow();
}

}  // namespace Core
