// After the slides of a swipe: the refill, the countdowns, the snapshot, the wear of obstacles and the redraw
// of every view from the snapshot, which is the board's truth.
#include <algorithm>

#include "board/board_controller.h"
#include "board/cell_fx.h"
#include "board/random_generator.h"
#include "core/game_director.h"
#include "core/logging/core_logger.h"
#include "core/pooling/spawn_manager.h"
#include "data/game_data_manager.h"
#include "engine/platform/random.h"

namespace Core {
namespace {

// A plain piece above this is removed at the refresh.
constexpr int MaxPieceValue = 1024;

// Takes back every CellFx at once, so it is called before a redraw of the whole board and not for
// single cells.
void ReturnOverlays() { GameDirector::Instance().SpawnManager().DespawnObjects<CellFx>(); }

}  // namespace

// The order matters. The refill comes before the snapshot so that the redraw keeps the new pieces,
// and the wear is written to the snapshot before the redraw reads it. EmptyObj comes last because
// its shrinking views must not be reset by the redraw.
void BoardController::RefreshAfterSwipe() {
  std::vector<Cell> randomCells = FillRandomMergeObjects(false);
  AfterMoveObj();
  TakeSnapshot(_lastMove, std::move(randomCells));
  AddSnapshotToHistory();
  EmptyObstacleByMergeAt();
  OnMovedRefresh();
  EmptyObj();
}

std::vector<Cell> BoardController::FillRandomMergeObjects(bool isInit) {
  static constexpr int Counts[] = {2, 3, 4};
  const int chosen = RandomGenerator::Choose(
      {_levelControlData.TwoPercent, _levelControlData.ThreePercent, _levelControlData.FourPercent});
  // The result of the draw is used as an index: 1 stands for three pieces. The clamp keeps any
  // other result inside the array.
  const int count = Counts[std::clamp(chosen, 0, 2)];

  std::vector<Cell> free = GetUnfillCells();
  if (free.empty()) {
    CoreLogger::LogWarning("UnFillCells is empty");
    return {};
  }
  const std::vector<int> ids = RandomGenerator::ChooseSetWithDiffPercent(
      count, _levelControlData.RandomObjectIds, _levelControlData.DiffPercent / 100);
  std::vector<Cell> filled;
  // Fewer pieces than drawn may land: with four ids and two free cells, two are placed, and the
  // returned list names just those two.
  for (int id : ids) {
    if (free.empty()) break;
    const auto picked = free.begin() + Random::Range(0, static_cast<int>(free.size()));
    filled.push_back(*picked);
    SetupBoardObjs(id, *picked, isInit);
    // Removing the cell keeps two pieces from landing on it. The iterator is invalid afterwards,
    // so its cell is used above.
    free.erase(picked);
  }
  return filled;
}

std::vector<Cell> BoardController::GetUnfillCells() const {
  std::vector<Cell> free;
  for (Cell cell : CellsOf(BoardSize()))
    if (IsEmptyAt(cell)) free.push_back(_cells[cell]->Cell());
  return free;
}

// Without isInit only the data changes. The view and the highest value are then left to the
// caller's redraw.
void BoardController::SetupBoardObjs(int objId, Cell cell, bool isInit) {
  BoardObject& obj = ObjectAt(cell);
  obj.SetBoardObjectData(BoardObjectData(
      Require(GameDataManager::GetBoardObjById(objId), "the dropped kind " + std::to_string(objId))));
  if (!isInit) return;
  obj.ResetObj();
  SetMaxBoardObjValue(std::max(MaxBoardObjValue(), obj.Value()));
}

void BoardController::RefillBareBoard() {
  std::vector<Cell> filled = FillRandomMergeObjects(false);
  TakeSnapshot(_lastMove, filled);
  // No refresh follows before the next swipe, so the new pieces are drawn now.
  for (Cell cell : filled) {
    BoardObject& piece = ObjectAt(cell);
    piece.ResetObj();
    SetMaxBoardObjValue(std::max(MaxBoardObjValue(), piece.Value()));
  }
}

void BoardController::AfterMoveObj() {
  for (const Handle<BoardObject>& obj : _boardObjs) obj->AfterMovedObj();
}

void BoardController::OnMovedRefresh() {
  ReturnOverlays();
  for (Cell cell : CellsOf(BoardSize())) {
    ResetMergeObj(cell);
    FillRandomAnim(cell);
  }
}

void BoardController::ResetMergeObjs() {
  ReturnOverlays();
  for (Cell cell : CellsOf(BoardSize())) ResetMergeObj(cell);
}

// The check must come first: it writes a removed piece to the snapshot as empty, and the next step
// reads that same entry. The highest value can only rise here, so OnDispatchComplete sets it to 0
// before it redraws every cell.
void BoardController::ResetMergeObj(Cell cell) {
  CheckAndRemoveObjHaveIdHigherThanGoalsOrTarget(cell);
  BoardObject& obj = ObjectAt(cell);
  obj.SetBoardObjectData(_boardState->Data[cell]);
  obj.ResetObj();
  SetMaxBoardObjValue(std::max(MaxBoardObjValue(), obj.Value()));
}

void BoardController::CheckAndRemoveObjHaveIdHigherThanGoalsOrTarget(Cell cell) {
  BoardObject& obj = ObjectAt(cell);
  // Either limit is enough for removal: a piece of value 2048 goes even if its id is within the
  // goals, while one of exactly 1024 stays if its id is too.
  if (!obj.IsNormalMergeObj() || (obj.ObjId() <= _idMaxOfGoals && obj.Value() <= MaxPieceValue)) return;
  obj.EmptyAndUpdateModelImmediately();
  WriteToSnapshot(cell);
}

void BoardController::FillRandomAnim(Cell cell) {
  if (!_boardState->WasRefilled(cell)) return;
  BoardObject& obj = ObjectAt(cell);
  // The tween is counted with isFillRandom false, so its end leads on to OnDispatchComplete
  // instead of a second refill.
  ScaleObject(obj, 0, obj.HomeScale(), false);
}

}  // namespace Core
