// One frame, reduced to textured rectangles that any renderer can draw from first to last.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

using Texture = std::shared_ptr<const Bitmap>;

// It covers the pixels whose centres lie in it, so quads that share a transform and an edge leave no seam.
struct Quad {
  Rect Box;
  // Onto the target's pixels, counted from the top left.
  Transform ToPixels;
  // None for a plain colour.
  engine::Texture Texture;
  // The points of the texture at Box.Min and Box.Max, as fractions of its size from the bottom left.
  Rect Part{Vec2{0}, Vec2{1}};
  // Multiplies the texture. A colour with an alpha of 0 adds light.
  Pixel Tint = 0xFFFFFFFF;
  PixelRect Clip;
};

using DrawList = std::vector<Quad>;

// Whether the two quads draw the same pixels. Textures never change, so the same one is the same picture.
inline bool IsSame(const Quad& a, const Quad& b) {
  const auto sameRect = [](const Rect& one, const Rect& other) {
    return one.Min == other.Min && one.Max == other.Max;
  };
  const Transform &one = a.ToPixels, &other = b.ToPixels;
  return a.Texture == b.Texture && a.Tint == b.Tint && a.Clip == b.Clip && sameRect(a.Box, b.Box) &&
         sameRect(a.Part, b.Part) && one.XAxis == other.XAxis && one.YAxis == other.YAxis &&
         one.Origin == other.Origin;
}

}  // namespace engine
