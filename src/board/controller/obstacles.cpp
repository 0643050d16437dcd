// What merges do to the obstacles beside them, how worn-out obstacles go, and the burst of a pufferfish.
#include <algorithm>
#include <span>

#include "board/board_controller.h"
#include "core/events/events.h"
#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "data/game_data_manager.h"

namespace Core {
namespace {

constexpr float SelfDestroyFxSeconds = 1;

}  // namespace

// Neighbours that _boardObjs does not contain are left out, so the result can be short: the corner
// cell {0, 0} gives two cells with isFour and three without it.
std::vector<Cell> BoardController::GetAdjcentCell(Cell cell, bool isFour) const {
  static constexpr BoardMove Sides[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
  static constexpr BoardMove Around[] = {{-1, 0}, {1, 0},  {-1, 1}, {1, -1},
                                         {0, 1},  {0, -1}, {1, 1},  {-1, -1}};
  std::vector<Cell> cells;
  // The two arrays differ in length and so in type; turning both into spans lets one loop take
  // either.
  for (BoardMove step : isFour ? std::span<const BoardMove>(Sides) : std::span<const BoardMove>(Around))
    if (_boardObjs.Contains(cell + step)) cells.push_back(cell + step);
  return cells;
}

// This only collects cells; EmptyObstacleByMergeAt wears them down later, during the refresh. A
// cell beside two merges of one swipe is listed once: merges at {2, 1} and {2, 3} both reach {2,
// 2}, which is still handled a single time.
void BoardController::EmptyObstacleMergeAt(BoardAction action, const std::string& query) {
  if (action != BoardAction::MergeAt) return;
  for (Cell cell : GetAdjcentCell(CellIn(query), true))
    if (std::find(MergeAtCells.begin(), MergeAtCells.end(), cell) == MergeAtCells.end())
      MergeAtCells.push_back(cell);
}

void BoardController::EmptyObstacleByMergeAt() {
  const auto hasWornOut = [this](int kind) {
    return std::any_of(_emptyIds.begin(), _emptyIds.end(),
                       [kind](const auto& entry) { return entry.first == kind; });
  };
  for (Cell cell : MergeAtCells) {
    const BoardObject& obj = ObjectAt(cell);
    if (!obj.IsAffectedByMergeNearBy()) continue;
    // An obstacle that a goal asks for is collected whole.
    if (CheckGoalInternal(obj.ObjId(), cell, GoalType::BoardObject, 1)) continue;
    if (hasWornOut(obj.ObjId())) continue;
    // The life is taken from the object at the root cell, whichever cell of the obstacle the merge
    // touched.
    BoardObject& root = ObjectAt(obj.RootCell());
    const bool wornOut = root.RemoveDebuffLife();
    // The redraw that follows copies the snapshot over every object, so a lost life that was not
    // written here would come back.
    WriteToSnapshot(root.Cell());
    if (wornOut) _emptyIds.emplace_back(root.ObjId(), root.Cell());
  }
  // Cells left in the list would be worn down again at the next refresh.
  MergeAtCells.clear();
}

// Runs after the redraw, so the shrink starts from a view that is up to date. The kind is compared
// again because the cell may hold something else by now.
void BoardController::EmptyObj() {
  for (const auto& [kind, cell] : std::exchange(_emptyIds, {}))
    if (ObjectAt(cell).ObjId() == kind) EmptyBoardObj(cell);
}

void BoardController::EmptyBoardObj(Cell cell) {
  BoardObject& obj = ObjectAt(cell);
  const BoardObjectDefinition& kind =
      Require(GameDataManager::GetBoardObjById(obj.ObjId()), "the kind of " + cell.ToString());
  if (obj.Data().Root) {
    // GetCellsBySize leaves out the root, which is emptied last, after its shrink has begun.
    for (Cell covered : GetCellsBySize(kind.Size, obj.RootCell())) {
      ObjectAt(covered).Empty();
      WriteToSnapshot(covered);
    }
  }
  // ScaleObject starts no tween for an object without a value, so this has to come before Empty.
  ScaleObject(obj, obj.HomeScale(), 0, false);
  obj.Empty();
  WriteToSnapshot(cell);
}

void BoardController::DestroyNearBy(BoardAction action, const std::string& query) {
  if (action != BoardAction::DestroyNearBy) return;
  const Cell cell = CellIn(query);
  const std::string fx = Query::GetString("fx", query);
  for (Cell around : GetAdjcentCell(cell, false))
    if (ObjectAt(around).IsNormalMergeObj()) EmptyBoardObj(around);
  if (!fx.empty()) SpawnObjSelfDestroyFx(fx, _cells[cell]->Position());
  // It goes off once: the refresh at the end of the step must not bring it back with its fuse at 0.
  if (_boardState) _boardState->Data[cell] = BoardObjectData::Empty();
}

void BoardController::SpawnObjSelfDestroyFx(const std::string& fxName, Vec2 pos) {
  ObjectToPool& fx = GameDirector::Instance().SpawnManager().GetPoolObject(fxName);
  fx.Node().SetWorldPosition(pos);
  fx.StartSelfDespawnAfter(SelfDestroyFxSeconds);
}

// The root is the corner with the highest row and the lowest column, and it is not part of the
// result. A 2 by 2 obstacle rooted at {3, 1} gives {3, 2}, {2, 1} and {2, 2}; a 1 by 1 obstacle
// gives nothing.
std::vector<Cell> BoardController::GetCellsBySize(CellSize size, Cell rootCell) {
  std::vector<Cell> cells;
  for (int row = rootCell.Row; row > rootCell.Row - size.Height; --row)
    for (int col = rootCell.Col; col < rootCell.Col + size.Width; ++col) {
      const Cell cell{row, col};
      if (cell != rootCell && IsInsideBoard(row, col)) cells.push_back(cell);
    }
  return cells;
}

}  // namespace Core
