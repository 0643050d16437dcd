// The base of every component that puts something on the screen.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

class Painter;

// Everything is drawn by rising sorting order, and in tree order within one. Disabled, it draws nothing.
class Drawable : public Component {
 public:
  Drawable() : Component(Draws) {}

  Color Tint;
  // When absent, that of the nearest canvas above, or 0.
  std::optional<int> SortingOrder;
  // Adds its light to what lies under it.
  bool IsAdditive = false;

  // Tweens whose target is this component.
  Tween FadeTo(float alpha, float seconds);
  Tween TintTo(Color tint, float seconds);

  virtual void Draw(Painter& painter) const = 0;
};

}  // namespace engine
