// What happens after the slides of a swipe: obstacles beside merges wear down, pufferfish burst, pieces above
// the caps go, and new pieces drop.
#include <algorithm>
#include <array>
#include <cctype>

#include "board_table.h"
#include "core/events/events.h"

namespace board_test {
namespace {

using Core::BoardAction;
using Core::BoardMove;

class RefreshRules : public testing::Test {
 protected:
  // Counts the words that begin with a digit, so 16 and 8~1 are one piece each and c1 is none.
  // std::isdigit needs the cast, as a negative char would be undefined behaviour.
  int CountPieces() const {
    const std::string picture = _table.Picture();
    int pieces = 0;
    for (std::size_t at = 0; at < picture.size(); ++at)
      if (std::isdigit(static_cast<unsigned char>(picture[at])) && (at == 0 || picture[at - 1] == ' '))
        ++pieces;
    return pieces;
  }

  BoardTable _table;
};

TEST_F(RefreshRules, MergesWearDownTheObstaclesBesideThem) {
  // Each row gives the reason, the board, the swipe, the board after it and, if needed, settings.
  // In the first, the 2s merge into a 4 right under the crate, which goes from c2 to c1.
  PlayEach(
      _table,
      {
          {"a crate beside a merge loses a life", "c2 . / 2 2", Left, "c1 . / 4 ."},
          {"and goes with its last", "c1 . / 2 2", Left, ". . / 4 ."},
          {"two merges beside it in one swipe take one life", "2 2 . / c2 . . / 2 2 .", Left,
           "4 . . / c1 . . / 4 . ."},
          {"once a crate has gone, its kind wears no further in that swipe", "c1 . . / 2 2 . / c1 . .", Left,
           ". . . / 4 . . / c1 . ."},
          {"a crate across a corner is not beside the merge", ". c1 . / . 2 2 / . . .", Right,
           ". c1 . / . . 4 / . . ."},
          {"a wreck wears at its root, and goes from all its cells", "w1 w1 . / w1 w1 . / . 2 2", Left,
           ". . . / . . . / 4 . ."},
          {"a barrel wears where it has slid to", ". b2 . / . 2 2 / . . .", Right, ". . b1 / . . 4 / . . ."},
          {"a crate that is a goal is collected whole", "c2 . / 2 2", Left, ". . / 4 .", "goals 1 x crate"},
      });
}

TEST_F(RefreshRules, AOneCellObstacleIsItsOwnRootWhereverItHasSlid) {
  // The level names the barrel's first cell as its root, which it leaves at once.
  _table.Play(". b2 . / . 2 2 / . . .", "", [](Core::LevelDefinition& level) {
    level.CellDefinitions[0][1].Root = Core::Cell{0, 1};
  });
  // The barrel slides from (0,1) to (0,2), right above the merge at (1,2). Looked up by its old
  // root, it would be missed and stay b2.
  _table.Swipe(Right);
  EXPECT_EQ(_table.Picture(), ". . b1 / . . 4 / . . .");
}

TEST_F(RefreshRules, APufferfishBurstsOnceAndTakesThePlainPiecesAroundIt) {
  _table.Play("2 . . / . x2 . / 4 . 8~1");
  // This swipe merges nothing, yet x2 falls to x1: the count goes down by the step, not by merges
  // beside the fish.
  _table.Swipe(Right);
  ASSERT_EQ(_table.Picture(), ". . 2 / . x1 . / . 4 8~1");
  // The 2 ends at (0,0) and the 4 at (2,0), both across a corner from the fish at (1,1), so the
  // burst reaches diagonals too.
  _table.Swipe(Left);
  // The debuffed piece beside it stays.
  EXPECT_EQ(_table.Picture(), ". . . / . . . / . 8~1 .");
  EXPECT_EQ(_table.Posted(BoardAction::DestroyNearBy), 1);

  // The end of the next step does not set it off again.
  _table.Swipe(Left);
  EXPECT_EQ(_table.Posted(BoardAction::DestroyNearBy), 0);
  EXPECT_EQ(_table.Picture(), ". . . / . . . / 8~1 . .");
}

TEST_F(RefreshRules, PiecesAboveTheCapsAreRemoved) {
  // The sums are 2048, over the cap of 1024; 32, over a goal of 16; and 16, within a goal of 32.
  PlayEach(_table, {
                       {"above 1024", "1024 1024", Left, ". ."},
                       {"of a kind beyond every goal", "16 16", Left, ". .", "goals 1 x 16"},
                       {"up to the goal's kind they stay", "8 8", Left, "16 .", "goals 1 x 32"},
                   });
}

TEST_F(RefreshRules, ASwipeDropsTwoToFourPieces) {
  for (const auto& [refill, dropped] :
       {std::pair{"refill 100 0 0", 2}, {"refill 0 100 0", 3}, {"refill 0 0 100", 4}}) {
    SCOPED_TRACE(refill);
    Core::BoardController& board =
        _table.Play("2 . . . / . . . . / . . . . / . . . .", std::string("drops 16; ") + refill);
    // The first drop lands at random, so a swipe may move nothing. That costs no move and leaves
    // 99, and the next direction is tried.
    for (BoardMove move : {Right, Down, Left, Up}) {
      const int before = CountPieces();
      _table.Swipe(move);
      if (board.GetMoveLeft() == 99) continue;
      // Each merge makes one piece of two: 5 pieces, a drop of 2 and 1 merge leave 6.
      EXPECT_EQ(CountPieces(), before + dropped - _table.Posted(BoardAction::MergeAt));
      EXPECT_EQ(_table.Posted(BoardAction::DispatchCompleted), 1);
      break;
    }
    // Fails if no direction moved anything, in which case the loop has checked nothing.
    EXPECT_EQ(board.GetMoveLeft(), 98);
  }
}

TEST_F(RefreshRules, TheFirstSnapshotHoldsTheFirstDrop) {
  Core::BoardController& board = _table.Play("2 . . / . . . / . . .", "drops 8; refill 0 100 0");
  const Core::BoardState& first = engine::Require(board.CurrentState(), "the first snapshot");
  EXPECT_EQ(first.Move, Core::BoardMove{});
  ASSERT_EQ(first.RandomCells.size(), 3u);
  for (Core::Cell cell : first.RandomCells) {
    EXPECT_EQ(first.Data[cell].Value, 8);
    EXPECT_EQ(board.GetBoardObjectAt(cell.Row, cell.Col).Value(), 8);
  }
  EXPECT_EQ(first.Data[Core::Cell::Zero].Value, 2);
  EXPECT_EQ(CountPieces(), 4);
}

TEST_F(RefreshRules, ABoardLeftWithoutPlainPiecesIsRefilledInSight) {
  // Every cell is beside the pufferfish, so its burst takes every plain piece, the new ones too.
  Core::BoardController& board = _table.Play("x2 . / . .", "drops 2; refill 100 0 0");
  // The pufferfish needs two counted swipes, from 99 to 97 moves, to go from x2 to its burst.
  // Swipes that move nothing do not count, hence up to 12 tries.
  for (int swipes = 0; swipes < 12 && board.GetMoveLeft() > 97; ++swipes)
    _table.Swipe(std::array{Right, Down, Left, Up}[swipes % 4]);
  ASSERT_EQ(board.GetMoveLeft(), 97);
  ASSERT_EQ(_table.Posted(BoardAction::DestroyNearBy), 1);

  int shown = 0;
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 2; ++col) {
      const Core::BoardObject& cell = board.GetBoardObjectAt(row, col);
      if (!cell.IsNormalMergeObj()) continue;
      ++shown;
      EXPECT_NE(cell._model->Sprite, nullptr) << "at " << row << "," << col;
    }
  // The burst took every plain piece, so these two are the refill, whose weights drop two.
  EXPECT_EQ(shown, 2);
}

TEST_F(RefreshRules, MergesWearTheGroundUnderThem) {
  Core::BoardController& board =
      _table.Play("2 2 . / 2 2 . / . . .", "goals 2 x sand1; ground / s2 s1 . / s1 . . / . . .");
  // Both merges land in column 0: there s2 becomes s1, and s1 is cleared. The s1 at (0,1) stays,
  // as the piece on it merely left.
  _table.Swipe(Left);
  // One layer goes from each tile under a merge; only a tile that is cleared counts for its goal.
  EXPECT_EQ(_table.Ground(), "s1 s1 . / . . . / . . .");
  EXPECT_EQ(_table.Picture(), "4 . . / 4 . . / . . .");
  EXPECT_EQ(board.CurrentGoalData().at(0).Amount, 1);
}

}  // namespace
}  // namespace board_test
