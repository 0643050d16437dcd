// The footprint of a board object, in cells.
#pragma once

#include <string>

#include "core/prelude.h"

namespace Core::inline GameTypes {

struct CellSize {
  static const CellSize One;
  static const CellSize Zero;

  int Width = 0;
  int Height = 0;

  bool operator==(const CellSize&) const = default;
  // By the sum of the sides, so two unequal sizes may be neither greater nor smaller.
  bool operator<(const CellSize& other) const { return Width + Height < other.Width + other.Height; }
  bool operator>(const CellSize& other) const { return other < *this; }
  int GetHashCode() const { return Width + Height; }
  std::string ToString() const { return "(" + std::to_string(Width) + "," + std::to_string(Height) + ")"; }
};

inline constexpr CellSize CellSize::One{1, 1};
inline constexpr CellSize CellSize::Zero{0, 0};

}  // namespace Core::inline GameTypes
