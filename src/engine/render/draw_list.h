// One frame, reduced to textured rectangles that any renderer can draw from first to last.
#pragma once

#include <cstdint>
#include <cstring>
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

// The same for quads that are the same, as `IsSame` has them, so that most pairs that differ are told apart
// at a glance. It reads the fields that `IsSame` compares, minus zero as zero.
inline std::uint64_t Fingerprint(const Quad& quad) {
  std::uint64_t print = reinterpret_cast<std::uintptr_t>(quad.Texture.get());
  const auto add = [&](auto value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    print = (print ^ bits) * 0x100000001B3u;
  };
  const Transform& toPixels = quad.ToPixels;
  for (const float value :
       {quad.Box.Min.x, quad.Box.Min.y, quad.Box.Max.x, quad.Box.Max.y, quad.Part.Min.x, quad.Part.Min.y,
        quad.Part.Max.x, quad.Part.Max.y, toPixels.XAxis.x, toPixels.XAxis.y, toPixels.YAxis.x,
        toPixels.YAxis.y, toPixels.Origin.x, toPixels.Origin.y})
    add(value == 0 ? 0.f : value);
  for (const int value : {quad.Clip.X, quad.Clip.Y, quad.Clip.Width, quad.Clip.Height}) add(value);
  add(quad.Tint);
  return print;
}

}  // namespace engine
