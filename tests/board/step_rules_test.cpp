// How swipes are queued and refused, and how every board step ends exactly once, whatever else reports the
// end of a tween.
#include <algorithm>
#include <set>

#include "board_table.h"
#include "core/events/events.h"

namespace board_test {
namespace {

using Core::BoardAction;
using Core::Post;
using Core::Query::Pair;

// Runs no frames, so several swipes can be posted back to back while the first is still waiting or
// under way.
void PostSwipe(Core::BoardMove move) {
  Post(BoardAction::Move, {Pair("deltaRow", move.DeltaRow), Pair("deltaCol", move.DeltaCol)});
}

// Stands in for a tween elsewhere that reports its end on the board's own channel.
void PostStrayMoveCompleted(bool isFillRandom) {
  Post(BoardAction::MoveCompleted, {Pair("isFillRandom", isFillRandom)});
}

// A multiset keeps how often a value occurs, so a piece lost or doubled by a shuffle shows even if
// its value is still on the board.
std::multiset<int> ValuesOf(const Core::BoardController& board) {
  std::multiset<int> values;
  for (int row = 0; row < board.BoardSize(); ++row)
    for (int col = 0; col < board.BoardSize(); ++col) values.insert(board.GetBoardObjectAt(row, col).Value());
  return values;
}

class StepRules : public testing::Test {
 protected:
  int Pieces() const { return static_cast<int>(_table.Board().GetBoardObjs().size()); }

  BoardTable _table;
};

// A level starts with 99 moves here. Right and Left bring the 2 back to its corner and leave 97;
// had the third swipe been kept, the 2 would rest at the right edge with 96 left.
TEST_F(StepRules, TwoSwipesWaitAndAThirdIsRefused) {
  Core::BoardController& board = _table.Play("2 . . / . . . / . . .");
  PostSwipe(Right);
  PostSwipe(Left);
  PostSwipe(Right);
  EXPECT_EQ(board.QueuedSwipeCount(), 2);
  _table.Driver().Settle();
  EXPECT_EQ(_table.Picture(), "2 . . / . . . / . . .");
  EXPECT_EQ(board.GetMoveLeft(), 97);
}

// Left merges the two 2s into the 4 that the goal collects, and slides the other 4 to the left
// edge. Had the waiting Right been played, that 4 would be at the right edge and 97 moves would be
// left, not 98.
TEST_F(StepRules, ASwipeWaitingWhenTheLevelIsWonIsNeverPlayed) {
  Core::BoardController& board = _table.Play("2 2 . / . 4 . / . . .", "goals 1 x 4");
  PostSwipe(Left);
  PostSwipe(Right);
  _table.Driver().Settle();
  EXPECT_TRUE(board.IsWaitingWin());
  EXPECT_EQ(_table.Picture(), ". . . / 4 . . / . . .");
  EXPECT_EQ(board.GetMoveLeft(), 98);
}

// The refused swipe must not stay in the queue either, where it could be played later.
TEST_F(StepRules, NoSwipeIsTakenWithoutMovesLeft) {
  Core::BoardController& board = _table.Play("2 . .", "moves 1");
  _table.Swipe(Right);
  ASSERT_EQ(board.GetMoveLeft(), 0);
  _table.Swipe(Left);
  EXPECT_EQ(_table.Picture(), ". . 2");
  EXPECT_EQ(board.QueuedSwipeCount(), 0);
}

// No step, two diagonals and a step of two cells. The 2 has free cells to its right and below, so
// a swipe wrongly taken as Right or Down would show in the picture.
TEST_F(StepRules, OnlyOneStepAlongOneSideIsASwipe) {
  Core::BoardController& board = _table.Play("2 . . / . . . / . . .");
  for (Core::BoardMove move : {Core::BoardMove{0, 0}, {1, 1}, {0, 2}, {-1, 1}}) PostSwipe(move);
  EXPECT_EQ(board.QueuedSwipeCount(), 0);
  _table.Driver().Settle();
  EXPECT_EQ(_table.Picture(), "2 . . / . . . / . . .");
}

TEST_F(StepRules, AStrayReportLeavesASwipeUnderWayAlone) {
  Core::BoardController& board =
      _table.Play(". 2 . . / . . . . / . . . . / . . . .", "drops 4; refill 100 0 0");
  const int before = Pieces();
  PostSwipe(Down);
  _table.Driver().Frames(2);
  // The reports must arrive in the middle of the step: an idle board would take one as the end of
  // a step, as the next test shows.
  ASSERT_TRUE(board.IsStepUnderWay());
  PostStrayMoveCompleted(true);
  PostStrayMoveCompleted(false);
  _table.Driver().Settle();
  // One refill, and one end.
  EXPECT_EQ(Pieces(), before + 2 - _table.Posted(BoardAction::MergeAt));
  // Three ends would be counted here if each stray report also closed the step.
  EXPECT_EQ(std::count(_table.Posted().begin(), _table.Posted().end(), BoardAction::DispatchCompleted), 1);
}

// The upward swipe changes nothing because 2 and 4 each face an 8, so the single end counted below
// comes from the report.
TEST_F(StepRules, AReportOnAnIdleBoardEndsAStepWithoutARefill) {
  // The first drop fills the lower row with 8s, and an upward swipe then moves nothing.
  _table.Play("2 4 / . .", "drops 8; refill 100 0 0");
  ASSERT_EQ(_table.Picture(), "2 4 / 8 8");
  _table.Swipe(Up);
  const int before = Pieces();
  PostStrayMoveCompleted(false);
  _table.Driver().Settle();
  EXPECT_EQ(_table.Posted(BoardAction::DispatchCompleted), 1);
  EXPECT_EQ(Pieces(), before);
}

TEST_F(StepRules, ASwipeEndsOnceWhenItsRefillShowsNothing) {
  struct Case {
    const char* Why;
    const char* Before;
    const char* Settings;
    const char* After;
  };
  // In the first case the merge into 4 breaks the crate above it. In the second the 32 is larger
  // than the goal's 16, so it never appears. Either way the step has no new piece to wait for, and
  // must still end and free the board.
  for (const Case& c : {
           Case{"nothing drops while a worn-out crate shrinks", "c1 . / 2 2", "", ". . / 4 ."},
           Case{"every dropped piece is beyond the goals", "2 2 / . .", "goals 1 x 16; drops 32",
                "4 . / . ."},
       }) {
    SCOPED_TRACE(c.Why);
    Core::BoardController& board = _table.Play(c.Before, c.Settings);
    _table.Swipe(Left);
    EXPECT_EQ(_table.Picture(), c.After);
    EXPECT_EQ(_table.Posted(BoardAction::DispatchCompleted), 1);
    EXPECT_TRUE(board.CanMove());
  }
}

// A full board is free as soon as one equal pair can merge. For an empty cell that nothing can
// reach, its place decides: on the border the board is not stuck, inside it is. In the chained
// case the plain 2 can still merge into the chained one.
TEST_F(StepRules, ABoardIsStuckWhenNoSwipeCouldMoveAnything) {
  const struct {
    const char* Why;
    const char* Board;
    bool IsStuck;
  } cases[] = {
      {"full, with nothing equal side by side", "2 4 / 8 16", true},
      {"full, with an equal pair", "2 2 / 4 8", false},
      {"with an empty cell on the border, which nothing can reach", ". # / # 2", false},
      {"with an empty cell inside, which nothing can reach", "2 # 8 / # . # / 64 # 256", true},
      {"with a chained pair: they cannot move, but a merge into them can", "2&1 2 / 4 8", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Why);
    EXPECT_EQ(_table.Play(c.Board).IsNonMovable(), c.IsStuck);
  }
}

// Being stuck is acted on when a step ends. No swipe can end one here, since none moves anything,
// so a stray report does it. The values 2, 4, 8 and 16 occur twice, so a shuffle can bring a pair
// together.
TEST_F(StepRules, AStuckBoardShufflesItselfFree) {
  Core::BoardController& board = _table.Play("2 4 32 / 8 16 2 / 4 8 16");
  ASSERT_TRUE(board.IsNonMovable());
  const std::multiset<int> values = ValuesOf(board);
  PostStrayMoveCompleted(false);
  _table.Driver().Settle();
  EXPECT_FALSE(board.IsNonMovable());
  EXPECT_EQ(ValuesOf(board), values);
  EXPECT_TRUE(board.CanMove());
}

// Nine different values leave no pair in whatever order they lie. The search for a better order
// must give up, end the step once and leave the board open to swipes.
TEST_F(StepRules, ABoardThatNoShuffleCanFreeIsLeftAsItIs) {
  Core::BoardController& board = _table.Play("2 4 8 / 16 32 64 / 128 256 512");
  PostStrayMoveCompleted(false);
  _table.Driver().Settle();
  EXPECT_EQ(_table.Posted(BoardAction::DispatchCompleted), 1);
  EXPECT_EQ(_table.Picture(), "2 4 8 / 16 32 64 / 128 256 512");
  EXPECT_TRUE(board.CanMove());
}

}  // namespace
}  // namespace board_test
