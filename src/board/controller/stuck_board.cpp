// The test for a board on which no swipe can move anything, and the free shuffle that frees it.
#include <algorithm>

#include "board/board_controller.h"
#include "core/logging/core_logger.h"

namespace Core {
namespace {

constexpr BoardMove Directions[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

}  // namespace

bool BoardController::IsNonMovable() const {
  if (IsAnyEmptyCellOnBorder()) return false;
  return std::none_of(std::begin(Directions), std::end(Directions),
                      [this](BoardMove move) { return CanMoveToDirection(move.DeltaCol, move.DeltaRow); });
}

bool BoardController::IsAnyEmptyCellOnBorder() const {
  const int last = BoardSize() - 1;
  for (Cell cell : CellsOf(BoardSize())) {
    const bool onBorder = cell.Row == 0 || cell.Row == last || cell.Col == 0 || cell.Col == last;
    if (onBorder && IsEmptyAt(cell)) return true;
  }
  return false;
}

bool BoardController::CanMoveToDirection(int deltaCol, int deltaRow) const {
  const BoardMove move{deltaRow, deltaCol};
  for (Cell cell : CellsOf(BoardSize(), move)) {
    const BoardObject& obj = ObjectAt(cell);
    if (!obj.CanMove()) continue;
    Cell next = cell + move;
    if (IsEmptyAt(next)) return true;
    if (_boardObjs.Contains(next) && ObjectAt(next).CanMergable(obj)) return true;
  }
  return false;
}

// A shuffle only changes places among the plain pieces. It can free the board when it can put a plain piece
// beside a piece that it would merge with: another plain piece of the same kind, or one that stays.
bool BoardController::CanShuffleFreeBoard() const {
  const std::vector<Handle<BoardObject>> pieces = GetBoardObjs();
  const auto isPlainCell = [&pieces](Cell cell) {
    return std::any_of(pieces.begin(), pieces.end(),
                       [cell](const auto& piece) { return piece->Cell() == cell; });
  };
  const auto matches = [](const BoardObject& a, const BoardObject& b) { return a.Data() == b.Data(); };
  bool hasTwins = false;
  for (std::size_t i = 0; i < pieces.size() && !hasTwins; ++i)
    for (std::size_t j = i + 1; j < pieces.size() && !hasTwins; ++j)
      hasTwins = matches(*pieces[i], *pieces[j]);

  for (const Handle<BoardObject>& piece : pieces)
    for (BoardMove move : Directions) {
      Cell next = piece->Cell() + move;
      while (IsEmptyAt(next)) next = next + move;
      if (!_boardObjs.Contains(next)) continue;
      if (isPlainCell(next)) {
        if (hasTwins) return true;
        continue;
      }
      const BoardObject& staying = ObjectAt(next);
      const bool anyMerges = std::any_of(pieces.begin(), pieces.end(), [&](const auto& other) {
        return staying.IsMergeObj() && matches(staying, *other) &&
               (staying.DebuffId() == 0 || other->DebuffId() == 0);
      });
      if (anyMerges) return true;
    }
  return false;
}

void BoardController::ShuffleIfStuck() {
  if (!IsNonMovable()) return;
  if (!CanShuffleFreeBoard()) {
    // Shuffling again and again would change nothing; the board stays as it is, and the player can quit.
    CoreLogger::LogWarning("The board is stuck, and no shuffle can free it");
    return;
  }
  _canMove = false;
  _isSkillListening = true;
  _isOkCastSkill = true;
  _step.Run(BoardStep::Hold::ForAnimation, AutoShuffle());
}

Routine BoardController::AutoShuffle() {
  // From the next frame on, so that the end of one shuffle never starts the next inside itself.
  co_await NextFrame{};
  co_await IEShuffleCasting(false, true);
}

}  // namespace Core
