// A rectangle of whole pixels, counted from the top left.
#pragma once

namespace engine {

struct PixelRect {
  int X = 0, Y = 0, Width = 0, Height = 0;

  int Right() const { return X + Width; }
  int Bottom() const { return Y + Height; }
  bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
