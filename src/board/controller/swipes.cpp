// The swipe queue, and the resolution of one swipe: every movable piece slides toward the edge, nearest the
// edge first, and merges with, passes or settles into what it meets.
#include <cstdlib>

#include "board/board_controller.h"
#include "core/events/events.h"
#include "core/game_controller.h"
#include "core/game_director.h"

namespace Core {
namespace {

constexpr std::size_t SwipeQueueCapacity = 2;

const GameController& Controller() { return GameDirector::Instance().GameController(); }

}  // namespace

bool BoardController::IsOpenForSwipes() const {
  return _canMove && !Controller().IsPause() && !Controller().IsWin() && GetMoveLeft() != 0;
}

void BoardController::HandleMove(BoardAction action, const std::string& query) {
  if (action != BoardAction::Move) return;
  // A swipe during an earlier one's animation waits its turn.
  if (Controller().IsPause() || Controller().IsWin() || GetMoveLeft() == 0 || _isSkillListening ||
      _moves.size() >= SwipeQueueCapacity)
    return;
  const BoardMove move{Query::GetInt("deltaRow", query), Query::GetInt("deltaCol", query)};
  // Anything but one step along one side would slide pieces into themselves or across the board.
  if (std::abs(move.DeltaRow) + std::abs(move.DeltaCol) != 1) return;
  _moves.push_back(move);
}

void BoardController::ResolveSwipe(BoardMove move) {
  _canMove = false;
  bool moved = false;
  for (Cell cell : CellsOf(BoardSize(), move)) {
    BoardObject& mover = ObjectAt(cell);
    if (!mover.CanMove()) continue;
    const std::optional<Cell> destination = Slide(mover, move);
    if (!destination) continue;
    // The view travels; it stays the view of its own cell and goes home at the refresh.
    MoveObjectTo(mover, _cells[*destination]->Position(), true);
    moved = true;
  }
  if (!moved) {
    _canMove = true;
    return;
  }
  _stats.Move += 1;
  _lastMove = move;
}

std::optional<Cell> BoardController::Slide(BoardObject& mover, BoardMove move) {
  const Cell from = mover.Cell();
  Cell reached = from + move;
  bool passedThrough = false;
  for (;;) {
    while (IsEmptyAt(reached)) reached = reached + move;
    if (!_boardObjs.Contains(reached)) break;
    BoardObject& met = ObjectAt(reached);
    // A blocking object ends the look-ahead, but can still be merged into or interacted with.
    if (met.IsBlock(move)) break;
    const Cell beyond = FindNextEmptyCell(mover, reached, move);
    if (beyond == reached) break;
    met.GoThrough(mover);
    passedThrough = true;
    reached = beyond;
  }

  if (_boardObjs.Contains(reached)) {
    BoardObject& target = ObjectAt(reached);
    if (target.CanMergable(mover) || target.CanInteractable(mover)) {
      target.WasHitted(mover);
      return reached;
    }
  }

  // The piece stops before what it met. When it has just passed an obstacle and picked up a debuff that now
  // keeps it from merging, the cell before is the obstacle's or another's; it settles in the nearest empty
  // one, or stays, and everything it passed stays where it is.
  Cell stop = reached - move;
  while (stop != from && !IsEmptyAt(stop)) stop = stop - move;
  if (stop == from) {
    // It has changed on the way, so the swipe counts; the view only goes back home.
    return passedThrough ? std::optional(from) : std::nullopt;
  }
  mover.SwapTo(ObjectAt(stop));
  return stop;
}

Cell BoardController::FindNextEmptyCell(const BoardObject& mover, Cell from, BoardMove move) const {
  for (Cell cell = from; _boardObjs.Contains(cell); cell = cell + move) {
    const BoardObject& obj = ObjectAt(cell);
    if (obj.IsEmpty() || obj.CanMergable(mover)) return cell;
    if (obj.IsBlock(move)) break;
  }
  return from;
}

}  // namespace Core
