// Draws a frame without a graphics card.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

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

// A quantity that changes evenly over the target, taken at the centres of pixels.
struct Ramp {
  double PerColumn, PerRow, AtOrigin;

  double At(int x, int y) const { return PerColumn * x + PerRow * y + AtOrigin; }
  // The same ramp on another scale, on which `from` and `to` read `newFrom` and `newTo`.
  Ramp Rescaled(double from, double to, double newFrom, double newTo) const;
};

// The samples of a textured quad over an area of the target, as drawing it there would blend them: for a
// quad that stays the same from frame to frame, so that redrawing it only blends them again.
struct KeptSamples {
  PixelRect Area;
  // In each row of the area, the columns outside which its samples are wholly clear.
  std::vector<ColumnSpan> Rows;
  Bitmap Pixels;
};

// A quad with the places of its pixels in its box and in its texture worked out, once for all the parts of
// a frame that it is drawn in.
struct PreparedQuad {
  const Quad* Drawn;
  // The rows that it may touch, and the columns around them.
  int FirstRow, EndRow;
  float Left, Right;
  Ramp BoxX, BoxY, U, V;
  // Where they are, its samples as they were kept, in place of sampling its texture again.
  const KeptSamples* Kept = nullptr;

  // The pixels of the target that it may touch.
  PixelRect Reach(const PixelRect& target) const;
};

// Quads that cover no pixel, or that cannot be drawn, are left out.
std::vector<PreparedQuad> Prepare(std::span<const Quad> quads);
// The samples of a textured quad in `area`.
KeptSamples Keep(const PreparedQuad& quad, const PixelRect& area);

// SDL's own software renderer snaps quads to whole pixels and does not filter them. This one draws what a
// graphics card would. Every quad's clip must lie within `target`.
void Rasterise(const DrawList& quads, Bitmap& target);
// Draws only the pixels in `area`, each exactly as a drawing of the whole target would.
void Rasterise(std::span<const Quad> quads, const PixelTarget& target, const PixelRect& area);
void Rasterise(std::span<const PreparedQuad> quads, const PixelTarget& target, const PixelRect& area);

}  // namespace engine
