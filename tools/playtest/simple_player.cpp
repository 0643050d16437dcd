/*
 * Picks a swipe by trying out all four directions on a copy of the board. LookAtBoard turns the
 * live board into plain cells, Foresee slides those cells without touching the game, and Choose
 * ranks the outcomes. Choose also remembers what it answered for the current board, so a swipe
 * that changed nothing is not repeated until the others have had their turn.
 */
#include "playtest/simple_player.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "board/board_controller.h"

namespace playtest {
namespace {

constexpr std::array AllDirections{SwipeDirection::Up, SwipeDirection::Down, SwipeDirection::Left,
                                   SwipeDirection::Right};

struct Step {
  int DeltaRow = 0;
  int DeltaCol = 0;
};

Step StepOf(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::Up: return {-1, 0};
    case SwipeDirection::Down: return {1, 0};
    case SwipeDirection::Left: return {0, -1};
    case SwipeDirection::Right: return {0, 1};
  }
  return {};
}

}  // namespace

// Row 2 2 2 2 swiped left: the second merges into the first (travel 1), the third slides one cell
// and stops at the merged 4, and the fourth passes the gap and merges into the third (travel 2).
// That makes 2 merges, a merged value of 8 and a travel of 4.
SwipeOutlook Foresee(const SeenBoard& seen, SwipeDirection direction) {
  SeenBoard board = seen;
  const int size = static_cast<int>(board.size());
  const Step step = StepOf(direction);
  std::vector<std::vector<bool>> merged(size, std::vector<bool>(size, false));
  SwipeOutlook outlook;
  // Nearest the far edge first, as the board itself slides them.
  for (int i = 0; i < size; ++i) {
    for (int j = 0; j < size; ++j) {
      // With size 4 and a swipe down, rows are visited 3, 2, 1, 0, so the cells ahead of a piece
      // are already final when it moves.
      const int row = step.DeltaRow > 0 ? size - 1 - i : i;
      const int col = step.DeltaCol > 0 ? size - 1 - j : j;
      if (!board[row][col].Slides) continue;
      int r = row, c = col;
      while (true) {
        const int nextRow = r + step.DeltaRow, nextCol = c + step.DeltaCol;
        if (nextRow < 0 || nextCol < 0 || nextRow >= size || nextCol >= size) break;
        SeenCell& next = board[nextRow][nextCol];
        if (next.IsEmpty) {
          r = nextRow, c = nextCol;
          continue;
        }
        // The flag stops a second merge into one cell in the same swipe: 2 2 4 swiped left gives 4
        // 4, not 8.
        if (next.Merges && next.Value == board[row][col].Value && !merged[nextRow][nextCol]) {
          ++outlook.Merges;
          outlook.MergedValue += next.Value * 2;
          outlook.Travel += std::abs(nextRow - row) + std::abs(nextCol - col);
          next.Value *= 2;
          merged[nextRow][nextCol] = true;
          board[row][col] = SeenCell{};
          // Marks the piece as used up by the merge, so the move below is skipped and its travel
          // is not counted twice.
          r = -1;
        }
        break;
      }
      if (r < 0 || (r == row && c == col)) continue;
      outlook.Travel += std::abs(r - row) + std::abs(c - col);
      board[r][c] = board[row][col];
      board[row][col] = SeenCell{};
    }
  }
  return outlook;
}

SeenBoard LookAtBoard() {
  const Core::BoardController* controller = Driver::Board();
  if (!controller) return {};
  const int size = controller->BoardSize();
  SeenBoard board(size, std::vector<SeenCell>(size));
  for (int row = 0; row < size; ++row) {
    for (int col = 0; col < size; ++col) {
      const Core::BoardObject& object = controller->GetBoardObjectAt(row, col);
      board[row][col] = {.Value = object.Value(),
                         .IsEmpty = object.IsEmpty(),
                         .Slides = !object.IsEmpty() && object.CanMove(),
                         .Merges = object.IsMergeObj()};
    }
  }
  return board;
}

// Choose needs this to tell whether the board changed; a field left out here would make a changed
// board look the same.
bool operator==(const SeenCell& a, const SeenCell& b) {
  return a.Value == b.Value && a.IsEmpty == b.IsEmpty && a.Slides == b.Slides && a.Merges == b.Merges;
}

SwipeDirection SimplePlayer::Choose(const SeenBoard& board) {
  if (board != _lastBoard) {
    _lastBoard = board;
    _triedOnLastBoard.clear();
  }
  std::array directions = AllDirections;
  std::shuffle(directions.begin(), directions.end(), _random);
  const auto rank = [&](SwipeDirection direction) {
    const SwipeOutlook outlook = Foresee(board, direction);
    const bool isUntried = std::ranges::find(_triedOnLastBoard, direction) == _triedOnLastBoard.end();
    // Tuples compare from the left, so being untried outweighs any number of merges.
    return std::tuple(isUntried, outlook.Travel > 0 || outlook.Merges > 0, outlook.Merges,
                      outlook.MergedValue, outlook.Travel);
  };
  // Stable, so that the shuffle settles ties.
  std::stable_sort(directions.begin(), directions.end(),
                   [&](SwipeDirection a, SwipeDirection b) { return rank(a) > rank(b); });
  // Once all four have been tried on this board, each may be tried again.
  if (_triedOnLastBoard.size() == AllDirections.size()) _triedOnLastBoard.clear();
  _triedOnLastBoard.push_back(directions.front());
  return directions.front();
}

}  // namespace playtest
