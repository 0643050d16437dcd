// Undo takes back the last swipe, and only the cells: each case a small board played through the whole game.
#include <glm/geometric.hpp>

#include "board_table.h"
#include "casts.h"
#include "core/game_controller.h"
#include "core/pooling/spawn_manager.h"

namespace board_test {
namespace {

using namespace Core;

class Undo : public testing::Test {
 protected:
  // Casts it as the HUD would, and answers how often the board ended a step for it.
  int CastUndo() {
    const int before = _table.Posted(BoardAction::DispatchCompleted);
    Cast(Skill::Undo, false);
    _table.Driver().Settle();
    return _table.Posted(BoardAction::DispatchCompleted) - before;
  }

  BoardTable _table;
};

TEST_F(Undo, SendsThePiecesOfTheLastSwipeBack) {
  struct UndoCase {
    const char* Why;
    const char* Before;
    BoardMove Move;
  } const cases[] = {
      {"a slide", "2 . . / . . . / . . .", Right},
      {"a slide upward", ". . . / . 4 . / . 8 .", Up},
      {"a merge", "2 2 . / . . . / . . .", Left},
      {"merges and slides in one line", "4 4 8 8 / . . . . / . . . . / . . . .", Left},
      {"a slide that stopped at an obstacle", "2 . # / . . . / 4 . .", Right},
      {"a piece that took a debuff passing a puddle", "2 p2 . / . . . / . . .", Right},
      {"a piece soaked up by a puddle", "2 p1 . / . . . / . . .", Right},
      {"a merge of a wet piece", ". 2~2 2 / . . . / . . .", Left},
  };
  for (const UndoCase& c : cases) {
    SCOPED_TRACE(c.Why);
    BoardController& board = _table.Play(c.Before);
    _table.Swipe(c.Move);
    ASSERT_NE(_table.Picture(), c.Before);
    const int movesLeft = board.GetMoveLeft();
    EXPECT_EQ(CastUndo(), 1);
    EXPECT_EQ(_table.Picture(), c.Before);
    // It is free, and gives no move back.
    EXPECT_EQ(board.GetMoveLeft(), movesLeft);
    EXPECT_TRUE(board.CanMove());
  }
}

// The merge beside the wreck breaks it, so that its cells hold empty records until the undo brings it back.
TEST_F(Undo, DrawsAWreckItBringsBackAcrossItsCellsAgain) {
  const char* const before = "w1 w1 2 2 / w1 w1 . . / . . . . / . . . .";
  BoardController& board = _table.Play(before);
  const auto tileAt = [&board](int row, int col) { return board.GetCellAt(row, col).Position(); };
  const float cell = glm::distance(tileAt(0, 0), tileAt(0, 1));
  _table.Swipe(Left);
  ASSERT_EQ(_table.Picture(), ". . 4 . / . . . . / . . . . / . . . .");
  ASSERT_EQ(CastUndo(), 1);
  ASSERT_EQ(_table.Picture(), before);
  // A wreck is two cells wide and high: each of its views rests half a cell right of and above its tile.
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 2; ++col) {
      SCOPED_TRACE(testing::Message() << "the wreck's view at (" << row << "," << col << ")");
      const Vec2 home = tileAt(row, col) + Vec2(cell / 2, cell / 2);
      EXPECT_LT(glm::distance(board.GetBoardObjectAt(row, col).Node().WorldPosition(), home), 1e-4f);
    }
}

// The level start returns the stand-ins of an undo under way with every other pooled object, and the new
// board takes them for its own views: the end of its first step must leave them there.
TEST_F(Undo, ANewLevelStartedDuringTheAnimationKeepsItsViews) {
  _table.Play("2 2 . / . . . / . . .");
  _table.Swipe(Left);
  Cast(Skill::Undo, false);
  const auto standIns = [] {
    int views = 0;
    for (const Handle<ObjectToPool>& obj : GameDirector::Instance().SpawnManager().ActiveObjects())
      if (obj && dynamic_cast<const BoardObject*>(obj.Get())) ++views;
    return views - 9;
  };
  for (int frame = 0; frame < 120 && standIns() == 0; ++frame) _table.Driver().Frames(1);
  ASSERT_GT(standIns(), 0);

  // Larger, so that it takes every view that went back.
  BoardController& board = _table.Play("2 . . . / . . . . / . . . . / . . . .");
  _table.Swipe(Right);
  ASSERT_EQ(_table.Picture(), ". . . 2 / . . . . / . . . . / . . . .");
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col)
      EXPECT_TRUE(board.GetBoardObjectAt(row, col).Node().IsActiveInScene()) << row << "," << col;
}

// The records come back at the end of the step; until then the views show where each piece goes back to.
TEST_F(Undo, SendsEachPieceBackToWhereItCameFrom) {
  // No cell for a stand-in, a view of its own that shows one of the pieces of a merge.
  constexpr Cell StandIn{-1, -1};
  const struct TripCase {
    const char* Why;
    const char* Before;
    BoardMove Move;
    Cell Traveller;
    Cell Source;
  } cases[] = {
      {"a slide: the view that the piece slid into goes back",
       "2 . . / . . . / . . .",
       Right,
       {0, 2},
       {0, 0}},
      {"a slide upward", ". . . / . 4 . / . 8 .", Up, {0, 1}, {1, 1}},
      {"a merge: a stand-in takes the piece that merged back",
       "2 2 . / . . . / . . .",
       Left,
       StandIn,
       {0, 1}},
  };
  for (const TripCase& c : cases) {
    SCOPED_TRACE(c.Why);
    BoardController& board = _table.Play(c.Before);
    _table.Swipe(c.Move);
    const Vec2 source = board.GetCellAt(c.Source.Row, c.Source.Col).Position();
    const float side = glm::distance(board.GetCellAt(0, 0).Position(), board.GetCellAt(0, 1).Position());
    const auto travellers = [&board, &c]() -> std::vector<const BoardObject*> {
      if (c.Traveller.Row >= 0) return {&board.GetBoardObjectAt(c.Traveller.Row, c.Traveller.Col)};
      std::vector<const BoardObject*> views;
      for (const Handle<ObjectToPool>& obj : GameDirector::Instance().SpawnManager().ActiveObjects()) {
        const auto* view = dynamic_cast<const BoardObject*>(obj.Get());
        if (view && &board.GetBoardObjectAt(view->Cell().Row, view->Cell().Col) != view)
          views.push_back(view);
      }
      return views;
    };
    float nearest = INFINITY;
    _table.Driver().WatchFrames([&] {
      for (const BoardObject* view : travellers())
        nearest = std::min(nearest, glm::distance(view->Node().WorldPosition(), source));
    });
    EXPECT_EQ(CastUndo(), 1);
    _table.Driver().WatchFrames({});
    EXPECT_LT(nearest, side * 0.05f);
    EXPECT_EQ(_table.Picture(), c.Before);
  }
}

TEST_F(Undo, NeverReachesBackOverTheStartOfTheLevel) {
  BoardController& board = _table.Play("2 . / . .");
  EXPECT_EQ(CastUndo(), 0);
  EXPECT_EQ(_table.Picture(), "2 . / . .");
  EXPECT_TRUE(board.CanMove());

  _table.Swipe(Right);
  _table.Swipe(Down);
  ASSERT_EQ(_table.Picture(), ". . / . 2");
  // One swipe at a time, back to the start, and no further.
  EXPECT_EQ(CastUndo(), 1);
  EXPECT_EQ(_table.Picture(), ". 2 / . .");
  EXPECT_EQ(CastUndo(), 1);
  EXPECT_EQ(_table.Picture(), "2 . / . .");
  EXPECT_EQ(CastUndo(), 0);
  EXPECT_EQ(_table.Picture(), "2 . / . .");
  EXPECT_EQ(BoardController::Stats().Move, 2);
}

TEST_F(Undo, NeverReachesBackOverASkill) {
  _table.Play("2 4 . / . . . / . . .");
  Cast(Skill::Swap, true);
  Select(0, 0);
  Select(0, 1);
  _table.Driver().Settle();
  ASSERT_EQ(_table.Picture(), "4 2 . / . . . / . . .");
  EXPECT_EQ(CastUndo(), 0);
  EXPECT_EQ(_table.Picture(), "4 2 . / . . . / . . .");

  _table.Swipe(Down);
  EXPECT_EQ(CastUndo(), 1);
  EXPECT_EQ(_table.Picture(), "4 2 . / . . . / . . .");
  EXPECT_EQ(CastUndo(), 0);
}

TEST_F(Undo, RestoresTheCellsOnly) {
  // The merged piece was collected, so the undone board has nothing left to animate.
  BoardController& board =
      _table.Play("2 2 . / . . . / . . .", "goals 2 x 4; ground / s1 . . / . . . / . . .");
  _table.Swipe(Left);
  ASSERT_EQ(_table.Picture(), ". . . / . . . / . . .");
  ASSERT_EQ(board.CurrentGoalData()[0].Amount, 1);

  EXPECT_EQ(CastUndo(), 1);
  EXPECT_EQ(_table.Picture(), "2 2 . / . . . / . . .");
  // The goal stays counted, the ground stays worn and the move stays made.
  EXPECT_EQ(board.CurrentGoalData()[0].Amount, 1);
  EXPECT_EQ(_table.Ground(), ". . . / . . . / . . .");
  EXPECT_EQ(BoardController::Stats().Move, 1);
  EXPECT_TRUE(board.CanMove());
}

TEST_F(Undo, TakesTheDropsOfTheUndoneSwipeAwayAndKeepsTheEarlierOnes) {
  _table.Play("2 . . . / . . . . / . . . . / . . . .", "drops 2 4");
  _table.Swipe(Right);
  const std::string afterFirst = _table.Picture();
  _table.Swipe(Down);
  ASSERT_NE(_table.Picture(), afterFirst);
  EXPECT_EQ(CastUndo(), 1);
  EXPECT_EQ(_table.Picture(), afterFirst);
}

}  // namespace
}  // namespace board_test
