/*
 * Turns the live board into plain data that a snapshot can keep. The constructors that take
 * handles clone each object into a grid of the same size, then delegate to the one that moves
 * finished grids into the fields. Later changes on the board therefore reach a snapshot only when
 * someone writes them into it.
 */
#include "board/board_state.h"

#include <algorithm>

#include "board/board_object.h"

namespace Core {
namespace {

template <class Out, class In, class Copy>
Grid<Out> CopyGrid(const Grid<In>& source, Copy copy) {
  Grid<Out> result(source.Size());
  for (Cell cell : CellsOf(source.Size())) result[cell] = copy(source[cell]);
  return result;
}

// A cell without ground is allowed and becomes default data.
Grid<EnviromentData> CopyEnviroments(const Grid<Handle<EnviromentObj>>& enviroments) {
  return CopyGrid<EnviromentData>(enviroments, [](const Handle<EnviromentObj>& item) {
    return item ? item->CloneData() : EnviromentData{};
  });
}

}  // namespace

BoardState::BoardState(Grid<BoardObjectData> values, BoardMove move, std::vector<Cell> randomCells,
                       Grid<EnviromentData> enviroments)
    : Data(std::move(values)),
      Move(move),
      RandomCells(std::move(randomCells)),
      Enviroments(std::move(enviroments)) {}

BoardState::BoardState(Grid<BoardObjectData> values, BoardMove move, std::vector<Cell> randomCells,
                       const Grid<Handle<EnviromentObj>>& enviroments)
    : BoardState(std::move(values), move, std::move(randomCells), CopyEnviroments(enviroments)) {}

// Every cell must hold a piece here: unlike the ground, the handles are dereferenced without a
// check.
BoardState::BoardState(const Grid<Handle<BoardObject>>& boardObjs, BoardMove move,
                       std::vector<Cell> randomCells, const Grid<Handle<EnviromentObj>>& enviroments)
    : BoardState(CopyGrid<BoardObjectData>(boardObjs,
                                           [](const Handle<BoardObject>& obj) { return obj->CloneData(); }),
                 move, std::move(randomCells), CopyEnviroments(enviroments)) {}

bool BoardState::WasRefilled(Cell cell) const {
  return std::find(RandomCells.begin(), RandomCells.end(), cell) != RandomCells.end();
}

}  // namespace Core
