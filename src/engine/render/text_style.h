// How a text looks and where it stands in its box.
#pragma once

#include "engine/scene/node.h"

namespace engine {

// Lengths are in the node's own units.
struct TextStyle {
  float Size = 32;
  Color Fill;
  float OutlineWidth = 0;
  Color Outline{0, 0, 0, 1};
  // A copy in the outline's colour, this far below.
  float ShadowDrop = 0;
  // The point of the box that the text keeps to.
  Vec2 Alignment = Anchor::Center;
  // Breaks lines at the box's width; a line feed always breaks.
  bool Wraps = false;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
