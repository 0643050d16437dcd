// The snapshots of the level and the undo of the last swipe, which sends its pieces back to where they came
// from.
#include <algorithm>

#include "board/board_controller.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "core/util/small_helpers.h"
#include "data/game_data_manager.h"

namespace Core {

const BoardState* BoardController::PreviousState() const {
  return _history.size() >= 2 ? _history[_history.size() - 2].get() : nullptr;
}

void BoardController::TakeSnapshot(BoardMove move, std::vector<Cell> randomCells) {
  _boardState = std::make_shared<BoardState>(_boardObjs, move, std::move(randomCells), _enviromentObjs);
}

void BoardController::AddSnapshotToHistory() {
  if (!_boardState || std::find(_history.begin(), _history.end(), _boardState) != _history.end()) return;
  _history.push_back(_boardState);
}

void BoardController::WriteToSnapshot(Cell cell) { _boardState->Data[cell] = ObjectAt(cell).CloneData(); }

void BoardController::Undo(BoardAction, const std::string&) {
  if (!_canMove || !PreviousState()) return;
  std::shared_ptr<const BoardState> curState = _history.back();
  // The last step was the level's start or a skill, and an undo never reaches back over either.
  if (curState->Move == BoardMove{}) return;

  _canMove = false;
  _boardState = std::make_shared<BoardState>(PreviousState()->Clone());
  // The restored copy goes back in when the undo ends.
  _history.resize(_history.size() - 2);
  _step.Run(BoardStep::Hold::ForAnimation, StartUndoAnim(std::move(curState)));
}

Routine BoardController::StartUndoAnim(std::shared_ptr<const BoardState> curState) {
  const float speed = GameController::GameSpeed();
  for (Cell cell : curState->RandomCells) {
    BoardObject& dropped = ObjectAt(cell);
    dropped.ScaleTo(dropped.HomeScale(), 0, speed);
  }
  co_await DUltil::GetWaitForSeconds(speed);

  // Each earlier position gives its piece back once, to the first cell that claims it.
  std::vector<Cell> claimed;
  const BoardMove move = curState->Move;
  const int size = BoardSize();
  for (int i = 0; i < size; ++i)
    for (int j = 0; j < size; ++j) {
      const Cell cell{move.DeltaRow == -1 ? size - 1 - i : i, move.DeltaCol == -1 ? size - 1 - j : j};
      SendBackToSources(cell, *curState, claimed);
    }
  // With nothing to animate, this ends the undo at once.
  ReleaseStep();
}

void BoardController::SendBackToSources(Cell cell, const BoardState& after, std::vector<Cell>& claimed) {
  const BoardObjectData& now = after.Data[cell];
  if (now.Value < 1 || after.WasRefilled(cell)) return;
  const int value = now.Value;
  const BoardState& before = *_boardState;
  const BoardMove move = after.Move;
  const int size = BoardSize();

  // Walk the line of the swipe from the edge that the pieces left, for at most two pieces that made this one.
  Cell at{move.DeltaRow == 0 ? cell.Row : (move.DeltaRow == -1 ? size - 1 : 0),
          move.DeltaCol == 0 ? cell.Col : (move.DeltaCol == -1 ? size - 1 : 0)};
  std::vector<Cell> sources;
  for (; IsInsideBoard(at.Row, at.Col); at = at + move) {
    const BoardObjectData& earlier = before.Data[at];
    const bool fits = earlier.Value <= value || earlier.IsHaveAbility(CellAbility::NotInteractable);
    if (earlier.Value < 1 || !fits || std::find(claimed.begin(), claimed.end(), at) != claimed.end())
      continue;
    sources.push_back(at);
    claimed.push_back(at);
    if (earlier.Value == value || sources.size() == 2 || !earlier.IsMergeObj()) break;
  }
  const bool endsOnObstacle =
      IsInsideBoard(at.Row, at.Col) && before.Data[at].IsHaveAbility(CellAbility::NotInteractable);

  BoardObject& obj = ObjectAt(cell);
  for (std::size_t k = 0; k < sources.size(); ++k) {
    const Cell source = sources[k];
    const BoardObjectData& earlier = before.Data[source];
    const Vec2 sourcePosition = GetCellAt(source.Row, source.Col).Position();
    if (earlier.Value == value || endsOnObstacle) {
      // It only slid.
      MoveObjectTo(obj, sourcePosition, false);
    } else if (earlier.Value < value) {
      // One of the pieces that merged into it.
      if (k == 0) ScaleObject(obj, obj.HomeScale(), 0, false);
      if (source == cell) {
        obj.CreateTemp(GetCellAt(cell.Row, cell.Col).Position(), Vec2{obj.HomeScale()}, earlier);
        ScaleObject(obj, 0, obj.HomeScale(), false);
      } else {
        BoardObject& standIn = GetTmpEmptyBoardObj(GetCellAt(cell.Row, cell.Col).Position(),
                                                   Vec2{ObjectAt(source).HomeScale()}, earlier);
        MoveObjectTo(standIn, sourcePosition, false);
      }
    }
  }
}

BoardObject& BoardController::GetTmpEmptyBoardObj(Vec2 position, Vec2 scale, const BoardObjectData& data) {
  const BoardObjectDefinition& empty =
      Require(GameDataManager::GetEmptyBoardObjectDefinition(), "the kind of an empty cell");
  auto& obj = GameDirector::Instance().SpawnManager().GetPoolObject<BoardObject>(empty.PrefabName);
  obj.CreateTemp(position, scale, data);
  _tmpBoardObjs.push_back(obj);
  return obj;
}

void BoardController::CleanTmpObj() {
  for (const Handle<BoardObject>& obj : std::exchange(_tmpBoardObjs, {}))
    if (obj) obj->SelfDespawn();
}

}  // namespace Core
