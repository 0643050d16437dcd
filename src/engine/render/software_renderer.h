// Draws a frame without a graphics card.
#pragma once

#include <cstddef>
#include <span>

#include "engine/render/draw_list.h"

namespace engine {

// Pixels in memory that may belong to someone else, such as a window's surface.
struct PixelTarget {
  Pixel* Pixels = nullptr;
  int Width = 0, Height = 0;
  // From one row to the next, in pixels.
  std::ptrdiff_t Stride = 0;

  static PixelTarget Of(Bitmap& bitmap) {
    return {bitmap.Row(0), bitmap.Width(), bitmap.Height(), bitmap.Width()};
  }
  PixelRect Area() const { return {0, 0, Width, Height}; }
  Pixel* Row(int y) const { return Pixels + y * Stride; }
};

// SDL's own software renderer snaps quads to whole pixels and does not filter them. This one draws what a
// graphics card would. Every quad's clip must lie within `target`.
void Rasterise(const DrawList& quads, Bitmap& target);
// Draws only the pixels in `area`, each exactly as a drawing of the whole target would.
void Rasterise(std::span<const Quad> quads, const PixelTarget& target, const PixelRect& area);

}  // namespace engine
