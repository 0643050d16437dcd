// The board's life as a component: its handler chain, the start of a level and what the rest of the game
// asks of it.
#include <algorithm>

#include "board/board_controller.h"
#include "core/events/events.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"

namespace Core {
namespace {

// Kept per run and not in the board, so the static getter and setter work without a board at hand.
struct BoardValues {
  int MaxBoardObjValue = 0;
};

}  // namespace

void BoardController::OnCreate() {
  const auto handler = [this](void (BoardController::*method)(BoardAction, const std::string&)) {
    DispatchReducer.Add(
        [this, method](BoardAction action, const std::string& query) { (this->*method)(action, query); },
        this);
  };
  // These handlers share one signature and filter by action themselves: CheckGoalMergeAt, for one,
  // returns at once for anything but a merge.
  handler(&BoardController::HandleMove);
  handler(&BoardController::SelectObj);
  handler(&BoardController::DestroyNearBy);
  handler(&BoardController::EmptyObstacleMergeAt);
  handler(&BoardController::CheckGoalMergeAt);
  handler(&BoardController::CollectDebuff);
  handler(&BoardController::OnMovedComplete);
  handler(&BoardController::HandleCastSkill);
  handler(&BoardController::HandleListenSkill);
}

void BoardController::OnFirstFrame() { StartRoutine(LoadSelectionMarker()); }

// The sweep comes first, because a tween that died may be the last thing the step waits for, and
// its callback can open the board to the next swipe. At most one queued swipe is resolved in a
// frame, and it leaves the queue before it is resolved.
void BoardController::OnFrame() {
  _step.Sweep();
  if (_moves.empty() || !IsOpenForSwipes()) return;
  const BoardMove move = _moves.front();
  _moves.pop_front();
  ResolveSwipe(move);
}

void BoardController::OnDestroy() {
  GameDirector::Events().RemoveEventHandler<&BoardController::Dispatch>(this);
  _step.Clear();
}

void BoardController::Dispatch(const BoardActionEvent& event) { DispatchReducer(event.Type, event.QueryStr); }

// The order matters: the old state goes first, the grids must exist before they are filled, and
// the snapshot must see the filled board. The goals are copied before FindIdMaxOfGoals reads them.
void BoardController::PlayGame() {
  ForgetLastLevel();
  // Subscribing anew puts the board after every other handler of board actions.
  GameDirector::Events().RemoveEventHandler<&BoardController::Dispatch>(this);
  GameDirector::Events().AddEventHandler<&BoardController::Dispatch>(this);
  const std::shared_ptr<const Core::LevelDefinition> level = LevelDefinition();
  _levelControlData = Require(level, "the current level").LevelControlData.value_or(Core::LevelControlData{});

  GenerateBoard();
  std::vector<Cell> filled = FillRandomMergeObjects(true);
  // The empty move marks this snapshot as the start of a level, which is where Undo stops.
  TakeSnapshot({}, std::move(filled));
  AddSnapshotToHistory();

  _canMove = true;
  ClearSelectedUI();
  SetupCurrentGoals();
  FindIdMaxOfGoals();
}

// The grids of cells, pieces and ground are not touched here; GenerateBoard replaces them right
// after.
void BoardController::ForgetLastLevel() {
  // Whatever the last level left running must not reach into this one.
  _step.Clear();
  _isWaitingWin = false;
  SetMaxBoardObjValue(0);
  _moves.clear();
  _history.clear();
  _boardState.reset();
  _stats = GameStats(0, 0);
  _lastMove = {};
  MergeAtCells.clear();
  _emptyIds.clear();
  _collecttedIds.clear();
  _selectedObjs.clear();
  _isSkillListening = false;
  _isOkCastSkill = false;
  // The level's start has returned these with every other pooled object, and someone else may have taken
  // them since: they are forgotten, not returned.
  _tmpBoardObjs.clear();
  _handTutorial = {};
  _boardObjMergedForTut = {};
}

std::shared_ptr<const Core::LevelDefinition> BoardController::LevelDefinition() {
  return GameDataManager::LevelDefinition();
}

// Returns a copy, or a default definition while no level or no board is defined, so callers need
// no null check.
BoardDefinition BoardController::Definition() {
  const std::shared_ptr<const Core::LevelDefinition> level = LevelDefinition();
  return level && level->BoardDefinition ? *level->BoardDefinition : BoardDefinition{};
}

// Asks the live board's own grid, so the answer follows the size of the level being played.
// SendBackToSources relies on it to end its walk at the rim.
bool BoardController::IsInsideBoard(int row, int col) {
  return GameDirector::Instance().BoardController()._boardObjs.Contains({row, col});
}

GameStats BoardController::Stats() { return GameDirector::Instance().BoardController()._stats; }

int BoardController::MaxBoardObjValue() { return PerRun<BoardValues>().MaxBoardObjValue; }

void BoardController::SetMaxBoardObjValue(int value) { PerRun<BoardValues>().MaxBoardObjValue = value; }

// A limit of 20 with 5 bought moves and 18 made leaves 7. The result is not clamped, so it drops
// below zero if more moves are made than allowed. Without a level the limit counts as 0.
int BoardController::GetMoveLeft() const {
  const std::shared_ptr<const Core::LevelDefinition> level = LevelDefinition();
  return (level ? level->LimitMoves : 0) + _stats.BuyMove - _stats.Move;
}

std::vector<Handle<BoardObject>> BoardController::GetBoardObjs() const {
  std::vector<Handle<BoardObject>> pieces;
  for (const Handle<BoardObject>& obj : _boardObjs)
    if (obj && obj->IsNormalMergeObj()) pieces.push_back(obj);
  return pieces;
}

// The sort is stable, so pieces that compare equal stay in the order in which the grid lists them.
std::vector<Handle<BoardObject>> BoardController::GetOrderingBoardObjs() const {
  std::vector<Handle<BoardObject>> pieces = GetBoardObjs();
  std::stable_sort(
      pieces.begin(), pieces.end(),
      [](const Handle<BoardObject>& a, const Handle<BoardObject>& b) { return a->CompareTo(*b) < 0; });
  return pieces;
}

Cell BoardController::CellIn(const std::string& query) {
  return {Query::GetInt("row", query), Query::GetInt("col", query)};
}

}  // namespace Core
