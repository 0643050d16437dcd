// A square of values, one for each cell of the board, and the directions in which swipes cross it.
#pragma once

#include <stdexcept>
#include <vector>

#include "board/cell.h"

namespace Core {

// One step of a swipe: DeltaRow 1 is down and DeltaCol 1 is right. Both are 0 where no swipe was made.
struct BoardMove {
  int DeltaRow = 0;
  int DeltaCol = 0;

  bool operator==(const BoardMove&) const = default;
};

inline Cell operator+(Cell cell, BoardMove move) {
  return {cell.Row + move.DeltaRow, cell.Col + move.DeltaCol};
}
inline Cell operator-(Cell cell, BoardMove move) {
  return {cell.Row - move.DeltaRow, cell.Col - move.DeltaCol};
}

// Every cell of a board, row by row, beginning at the edge that `toward` leads to; without it, at the top
// left.
inline std::vector<Cell> CellsOf(int boardSize, BoardMove toward = {}) {
  const auto counted = [boardSize](int index, int delta) {
    return delta > 0 ? boardSize - 1 - index : index;
  };
  std::vector<Cell> cells;
  cells.reserve(boardSize * boardSize);
  for (int i = 0; i < boardSize; ++i)
    for (int j = 0; j < boardSize; ++j)
      cells.push_back({counted(i, toward.DeltaRow), counted(j, toward.DeltaCol)});
  return cells;
}

template <class T>
class Grid {
 public:
  explicit Grid(int size = 0) : _size(size), _values(size * size) {}

  int Size() const { return _size; }
  bool Contains(Cell cell) const {
    return cell.Row >= 0 && cell.Row < _size && cell.Col >= 0 && cell.Col < _size;
  }

  // Both throw for a cell outside the grid.
  T& operator[](Cell cell) { return _values[IndexOf(cell)]; }
  const T& operator[](Cell cell) const { return _values[IndexOf(cell)]; }

  // Row by row from the top left.
  auto begin() const { return _values.begin(); }
  auto end() const { return _values.end(); }

 private:
  int IndexOf(Cell cell) const {
    if (!Contains(cell)) throw std::out_of_range("The board has no cell " + cell.ToString());
    return cell.Row * _size + cell.Col;
  }

  int _size;
  std::vector<T> _values;
};

}  // namespace Core
