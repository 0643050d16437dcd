// Fades and mutes everything under its node together, sprites and particles included.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Group : public Component {
 public:
  Group() : Component(ShapesPlacement) {}

  float Alpha = 1;
  // When false, the controls under it do not react.
  bool IsInteractable = true;
  // When false, the pointer passes through everything under it.
  bool BlocksPointer = true;

  // Takes the pointer and lets the controls react, or lets the pointer through to what lies below.
  void SetTakesInput(bool takesInput) { IsInteractable = BlocksPointer = takesInput; }

  Tween FadeTo(float alpha, float seconds);
};

}  // namespace engine
