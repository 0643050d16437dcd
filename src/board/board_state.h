// A snapshot of the whole board. The current one is the truth that every refresh draws from.
#pragma once

#include "board/board_object_data.h"
#include "board/enviroment_obj.h"
#include "board/grid.h"

namespace Core {

class BoardObject;

struct BoardState {
  BoardState(Grid<BoardObjectData> values, BoardMove move, std::vector<Cell> randomCells,
             Grid<EnviromentData> enviroments);
  BoardState(Grid<BoardObjectData> values, BoardMove move, std::vector<Cell> randomCells,
             const Grid<Handle<EnviromentObj>>& enviroments);
  BoardState(const Grid<Handle<BoardObject>>& boardObjs, BoardMove move, std::vector<Cell> randomCells,
             const Grid<Handle<EnviromentObj>>& enviroments);

  Grid<BoardObjectData> Data;
  // The swipe that led here; none at the start of a level and after a skill.
  BoardMove Move;
  // The cells that the refill after that swipe filled.
  std::vector<Cell> RandomCells;
  Grid<EnviromentData> Enviroments;

  BoardState Clone() const { return *this; }
  bool WasRefilled(Cell cell) const;
};

}  // namespace Core
