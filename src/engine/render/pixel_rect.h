// A rectangle of whole pixels, counted from the top left.
#pragma once

#include <algorithm>
#include <cstddef>

namespace engine {

// Left and top edges lie inside, right and bottom ones just outside, so neighbours that share an
// edge share no pixel.
struct PixelRect {
  int X = 0, Y = 0, Width = 0, Height = 0;

  int Right() const { return X + Width; }
  int Bottom() const { return Y + Height; }
  bool operator==(const PixelRect&) const = default;
};

// Without the floor of 0, columns 0 to 10 and 20 to 30 would overlap by -10.
inline PixelRect Overlap(const PixelRect& a, const PixelRect& b) {
  const int x = std::max(a.X, b.X), y = std::max(a.Y, b.Y);
  const int right = std::min(a.Right(), b.Right()), bottom = std::min(a.Bottom(), b.Bottom());
  return {x, y, std::max(0, right - x), std::max(0, bottom - y)};
}

inline bool IsEmpty(const PixelRect& area) { return area.Width <= 0 || area.Height <= 0; }

// Widened before multiplying, as 65536 by 65536 would overflow an int.
inline std::size_t PixelsIn(const PixelRect& area) {
  return IsEmpty(area) ? 0 : static_cast<std::size_t>(area.Width) * static_cast<std::size_t>(area.Height);
}

}  // namespace engine
