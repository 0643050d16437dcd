// One step of the HUD's ladder of merge values.
#pragma once

#include "core/pooling/object_to_pool.h"
#include "engine/canvas/image.h"

namespace Core {

class TargetWidget : public UIObjectToPool {
 public:
  // Set by the scene.
  Handle<Image> _icon;
  // Points at the next step.
  Handle<Image> _arrow;
  // Marks the highest value on the board.
  Handle<Image> _glow;

  void Initialize(const Sprite* sprite, engine::Node& parent);
  void UpdateIcon(const Sprite* sprite) { _icon->Sprite = sprite; }
  void HideDivine() { _arrow->Node().SetActive(false); }
  void ShowGlow() { _glow->Node().SetActive(true); }
  void HideGlow() { _glow->Node().SetActive(false); }
};

}  // namespace Core
