// How a swipe moves what is on the board: slides, merges, blocks, passes and absorptions, each case a small
// board played through the whole game.
#include "board_table.h"
#include "core/events/events.h"
#include "data/game_data_manager.h"

namespace board_test {
namespace {

using Core::BoardAction;
using Core::BoardMove;

class SwipeRules : public testing::Test {
 protected:
  BoardTable _table;
};

// Lines are worked out from the edge that the pieces move to. In "2 2 2 ." swiped right, the two
// right-hand 2s merge and the first follows; from the other end it would be ". . 4 2". In "4 4 8
// 8" the new 8 must not take the next 8, which would give "16 8".
TEST_F(SwipeRules, PiecesSlideAndMergeNearestTheEdgeFirst) {
  PlayEach(_table, {
                       {"a piece slides to the edge", "2 . / . .", Right, ". 2 / . ."},
                       {"and down", "2 . / . .", Down, ". . / 2 ."},
                       {"the far pair merges, the third slides beside it", "2 2 2 .", Right, ". . 2 4"},
                       {"a merged piece does not merge again", "4 4 8 8", Left, "8 16 . ."},
                       {"equal pieces merge upward", ". 8 / . 8", Up, ". 16 / . ."},
                       {"a piece stops before a different one", "2 . 4", Right, ". 2 4"},
                   });
}

// A gate blocks along one axis, so each kind is tried along both. The upright slide past a
// sideways gate needs a third row, to give the piece a cell to rest in beyond the gate.
TEST_F(SwipeRules, ObstaclesBlockTheWayTheyFace) {
  PlayEach(
      _table,
      {
          {"a rock stops everything", "2 . # .", Right, ". 2 # ."},
          {"a hole too", "_ . 2", Left, "_ 2 ."},
          {"a sideways gate stops a sideways slide", "2 | .", Right, "2 | ."},
          {"but lets an upright one through", "2 . . / | . . / . . .", Down, ". . . / | . . / 2 . ."},
          {"an upright gate stops an upright slide", "2 . . / - . . / . . .", Down, "2 . . / - . . / . . ."},
          {"but lets a sideways one through", "2 - .", Right, ". - 2"},
          {"a crate is not merged into", "2 . c1", Right, ". 2 c1"},
          {"a barrel slides", "b2 . . / . . .", Right, ". . b2 / . . ."},
      });
}

// A piece takes the count that the puddle had before drying: p2 gives 2~2 and becomes p1. A puddle
// at its last life is used up, so the piece can rest in its cell. A piece already wet takes
// nothing, and that puddle keeps its life. In the last case 8 becomes 8~1, and the merge at once
// wears that off and gives 16.
TEST_F(SwipeRules, DebuffsPassFromObstaclesToPieces) {
  PlayEach(
      _table,
      {
          {"a piece passing a puddle gets wet, and the puddle dries by one", "2 p2 .", Right, ". p1 2~2"},
          {"a piece that runs into a puddle soaks it up", "2 p1", Right, ". 2~1"},
          {"a fog bank fogs a passing piece", "2 f1 .", Right, ". . 2*1"},
          {"a wet piece passes a puddle dry", "2~1 p1 .", Right, ". p1 2~1"},
          {"a piece that picks up a debuff still merges with a plain one", "8 p1 8", Right, ". . 16"},
      });
}

// A merge costs the debuffed piece one life and uses up the plain one. Under fog the value stays,
// even when the last life goes: "4*1 4" gives 4, not 8. A second debuff rules the merge out,
// although the values are equal.
TEST_F(SwipeRules, DebuffsWearOffWithMerges) {
  PlayEach(_table, {
                       {"a wet piece merges and dries by one", "2~2 2", Left, "4~1 ."},
                       {"its last life goes with the merge", "2~1 2", Left, "4 ."},
                       {"a fogged piece merges without growing", "4*2 4", Left, "4*1 ."},
                       {"and is plain once the fog has gone", "4*1 4", Left, "4 ."},
                       {"a chained piece stays put", "2&1 .", Right, "2&1 ."},
                       {"but takes a merge, which breaks the chain", "2&1 2", Left, "4 ."},
                       {"two debuffed pieces never merge", "2~1 2~1", Left, "2~1 2~1"},
                   });
}

// The order matters to whatever listens to both actions, so the other actions are filtered out and
// the sequence itself is compared.
TEST_F(SwipeRules, AWornDebuffIsCollectedBeforeTheMerge) {
  _table.Play("2~1 2");
  _table.Swipe(Left);
  std::vector<BoardAction> told;
  for (BoardAction action : _table.Posted())
    if (action == BoardAction::CollectDebuff || action == BoardAction::MergeAt) told.push_back(action);
  EXPECT_THAT(told, testing::ElementsAre(BoardAction::CollectDebuff, BoardAction::MergeAt));

  // Under fog the value does not rise, so nothing counts as a merge.
  _table.Play("4*1 4");
  _table.Swipe(Left);
  // The counts start afresh for the new board: the first half had already posted one of each.
  EXPECT_EQ(_table.Posted(BoardAction::CollectDebuff), 1);
  EXPECT_EQ(_table.Posted(BoardAction::MergeAt), 0);
}

// Here 8 is kind 3 and 16 is kind 4. Soaking up the puddle must leave the piece at kind 3, or the
// merge that follows would not lead to kind 4.
TEST_F(SwipeRules, AnAbsorbedPieceKeepsItsKind) {
  Core::BoardController& board = _table.Play("8 p1 / . 8");
  _table.Swipe(Right);
  ASSERT_EQ(_table.Picture(), ". 8~1 / . 8");
  EXPECT_EQ(board.GetBoardObjectAt(0, 1).ObjId(), 3);

  // The plain 8 merges into the one that the puddle soaked up, and grows into the next kind.
  _table.Swipe(Up);
  EXPECT_EQ(_table.Picture(), ". 16 / . .");
  EXPECT_EQ(board.GetBoardObjectAt(0, 1).ObjId(), 4);
}

// Past the puddle the 4 would be wet, and two wet pieces never merge. It cannot rest on the puddle
// either, which still has a life left, so it stops before it. The passing still counts: the piece
// keeps 4~2 and the puddle drops from p2 to p1.
TEST_F(SwipeRules, APieceThatCannotMergeAfterPassingStopsBeforeTheObstacle) {
  PlayEach(_table,
           {
               {"it stays in its own cell, and the puddle where it is", "4 p2 4~1", Right, "4~2 p1 4~1"},
               {"it stops in the nearest empty cell", "4 . p2 4~1", Right, ". 4~2 p1 4~1"},
           });
  // It has changed, so the swipe counts.
  EXPECT_EQ(_table.Board().GetMoveLeft(), 98);
}

// The 4 is at the right edge and the 2 is held by it, so the swipe costs no move and ends no step.
TEST_F(SwipeRules, ASwipeThatMovesNothingIsNotCounted) {
  Core::BoardController& board = _table.Play("2 4 / . .");
  _table.Swipe(Right);
  EXPECT_EQ(_table.Picture(), "2 4 / . .");
  EXPECT_EQ(board.GetMoveLeft(), 99);
  EXPECT_EQ(_table.Posted(BoardAction::DispatchCompleted), 0);

  // The same board then takes a swipe that does move, which shows that the counts above were able
  // to change.
  _table.Swipe(Down);
  EXPECT_EQ(_table.Picture(), ". . / 2 4");
  EXPECT_EQ(board.GetMoveLeft(), 98);
  EXPECT_EQ(_table.Posted(BoardAction::DispatchCompleted), 1);
}

}  // namespace
}  // namespace board_test
