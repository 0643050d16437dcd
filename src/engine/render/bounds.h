// Upright rectangles around things, for clipping and culling.
#pragma once

#include <array>
#include <glm/common.hpp>

#include "engine/geometry.h"

namespace engine {

// Counter-clockwise from the bottom left.
inline std::array<Vec2, 4> CornersOf(const Rect& box) {
  return {box.Min, Vec2{box.Max.x, box.Min.y}, box.Max, Vec2{box.Min.x, box.Max.y}};
}

inline Rect BoundsOf(const Rect& box, const Transform& transform) {
  // Starts at a real corner, since a box at zero would pull the origin into the bounds. A rotation
  // can make any corner the extreme one.
  Rect bounds{transform.Apply(box.Min), transform.Apply(box.Min)};
  for (const Vec2 corner : CornersOf(box)) {
    const Vec2 point = transform.Apply(corner);
    bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
  }
  return bounds;
}

// Boxes that miss each other give Min beyond Max, which HasArea rejects: x from 0 to 2 and from 3
// to 5 give 3 to 2.
inline Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)}; }

inline bool HasArea(const Rect& box) { return box.Min.x < box.Max.x && box.Min.y < box.Max.y; }

}  // namespace engine
