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

}  // namespace engine
