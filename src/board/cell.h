// A place on the board: row 0 is the top row and column 0 the left column.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Core {

struct Cell {
  int Row = 0;
  int Col = 0;

  static const Cell Zero;

  bool operator==(const Cell&) const = default;
  std::string ToString() const { return "(" + std::to_string(Row) + "," + std::to_string(Col) + ")"; }
};

inline constexpr Cell Cell::Zero{};

}  // namespace Core

template <>
struct std::hash<Core::Cell> {
  std::size_t operator()(const Core::Cell& cell) const {
    return static_cast<std::size_t>(cell.Row + cell.Col);
  }
};
