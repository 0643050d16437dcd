// What counts for a level's goals, what a counted piece leaves behind, and how the last goal wins the level.
#include "board/collected_obj.h"
#include "board_table.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "support/ui_action_log.h"

namespace board_test {
namespace {

using namespace Core;
using support::UIActionLog;

// One level, the board after a single swipe to the left, and what the first goal still needs.
struct GoalCase {
  const char* Why;
  const char* Before;
  const char* Settings;
  const char* After;
  // Of the first goal.
  int AmountLeft;
  // Null where the case says nothing about the ground, which is then not compared.
  const char* GroundAfter = nullptr;
};

class Goals : public testing::Test {
 protected:
  // Counts only actions whose whole query equals the given one, so a GoalChange with another
  // isInit is left out.
  int CountPosted(UIAction action, const std::string& query) const {
    return static_cast<int>(std::ranges::count(_log.Posted({action}), Query::Create(action, {query})));
  }
  int CountPosted(UIAction action) const { return static_cast<int>(_log.Posted({action}).size()); }

  static bool IsWon() { return GameDirector::Instance().GameController().IsWin(); }

  BoardTable _table;
  // Declared after the table, so the log starts once the game has been built.
  UIActionLog& _log = UIActionLog::Start();
};

TEST_F(Goals, EachGoalCountsExactlyItsKind) {
  // The amount left is the goal's amount less what the swipe collected: in the first case 2 2
  // makes one 4, so 2 - 1 = 1. Where the first goal can reach 0, a second goal of one 2048 keeps
  // the level from being won, which the checks after each swipe rely on.
  const GoalCase cases[] = {
      {"a made piece of the kind counts and leaves its cell", "2 2 / 2 .", "goals 2 x 4", ". . / 2 .", 1},
      {"a piece of another kind counts nothing and stays", "2 2 / 8 .", "goals 2 x 16", "4 . / 8 .", 2},
      {"a piece above every piece goal is of no use and goes", "8 8 / 2 .", "goals 2 x 8", ". . / 2 .", 2},
      {"without piece goals every piece is of use", "8 8 / 2 .", "goals 1 x sand1; ground / . . / . s1",
       "16 . / 2 .", 1, ". . / . s1"},
      {"ground counts once a merge clears it", "2 2 / 4 .", "goals 1 x sand1, 1 x 2048; ground / s1 . / . .",
       "4 . / 4 .", 0, ". . / . ."},
      {"ground of two layers only wears", "2 2 / 4 .", "goals 1 x sand2, 1 x 2048; ground / s2 . / . .",
       "4 . / 4 .", 1, "s1 . / . ."},
      {"a debuff counts when its last life goes", "2~1 2 / 4 .", "goals 1 x wet1, 1 x 2048", "4 . / 4 .", 0},
      {"a debuff that keeps a life counts nothing", "2~2 2 / 4 .", "goals 1 x wet2, 1 x 2048", "4~1 . / 4 .",
       1},
      {"a crate beside a merge is collected, not worn", "2 2 / c1 .", "goals 1 x crate, 1 x 2048",
       "4 . / . .", 0},
  };
  for (const GoalCase& c : cases) {
    SCOPED_TRACE(c.Why);
    BoardController& board = _table.Play(c.Before, c.Settings);
    _table.Swipe(Left);
    EXPECT_EQ(_table.Picture(), c.After);
    if (c.GroundAfter) {
      EXPECT_EQ(_table.Ground(), c.GroundAfter);
    }
    // Guards the index below, since an empty goal list has no element 0.
    ASSERT_FALSE(board.CurrentGoalData().empty());
    EXPECT_EQ(board.CurrentGoalData()[0].Amount, c.AmountLeft);
    // Each case leaves at least one goal open, so the level must go on and take another swipe.
    EXPECT_FALSE(board.IsWaitingWin());
    EXPECT_FALSE(IsWon());
    EXPECT_TRUE(board.CanMove());
  }
}

TEST_F(Goals, TheLastGoalWinsOnceItsFlightsHaveLanded) {
  // Both rows make a 4, so the goal falls from 2 to 0 in one swipe and both pieces leave the
  // board.
  BoardController& board = _table.Play("2 2 / 2 2", "goals 2 x 4");
  _table.Swipe(Left);
  // Two pieces in one swipe: two flights, each reported, and one win.
  EXPECT_EQ(_table.Picture(), ". . / . .");
  EXPECT_EQ(board.CurrentGoalData()[0].Amount, 0);
  EXPECT_TRUE(board.IsWaitingWin());
  // A won level takes no more swipes, even after the flights have landed.
  EXPECT_FALSE(board.CanMove());
  EXPECT_TRUE(IsWon());
  EXPECT_EQ(CountPosted(UIAction::GoalChange, "isInit=False"), 2);
  EXPECT_EQ(CountPosted(UIAction::ShowWinCalculating), 1);
}

TEST_F(Goals, AMetGoalCountsNoMore) {
  // Both rows make a 4, but the goal wants one. The top row's is collected, the bottom row's
  // stays, and the open 2048 goal prevents a win.
  BoardController& board = _table.Play("2 2 / 2 2", "goals 1 x 4, 1 x 2048");
  _table.Swipe(Left);
  // The second 4 comes too late for the first goal and stays on the board.
  EXPECT_EQ(board.CurrentGoalData()[0].Amount, 0);
  EXPECT_EQ(_table.Picture(), ". . / 4 .");
  EXPECT_FALSE(board.IsWaitingWin());
}

TEST_F(Goals, AReplayStartsFromTheLevelsFullAmounts) {
  BoardController& board = _table.Play("2 2 / 8 .", "goals 2 x 4");
  _table.Swipe(Left);
  ASSERT_EQ(board.CurrentGoalData()[0].Amount, 1);
  // Play stores each level under a number of its own, so this is a new level with the same text.
  // Its goal must start at 2 although the first one had gone down to 1.
  _table.Play("2 2 / 8 .", "goals 2 x 4");
  EXPECT_EQ(board.CurrentGoalData()[0].Amount, 2);
  EXPECT_EQ(GameDataManager::LevelDefinition()->Goals[0].Amount, 2);
}

TEST_F(Goals, AGoalThatCannotFlyStillLandsInALaterFrame) {
  _table.Play("2 . / . .");
  const GoalDefinition noSuchKind{GoalType::BoardObject, 9999, 1};
  // The HUD shows the level's goal, a 2048, and has nowhere for this one.
  GoalDefinition notShown{GoalType::BoardObject, 0, 1};
  // Fills in the id of the piece that follows value 1, in place of the 0 above.
  ASSERT_TRUE(GameDataManager::TryGetNextMergeObjId(1, notShown.Id));
  // These two checks keep the cases apart: this goal has a sprite but no place on the HUD to fly
  // to, while the other has an id that no kind uses.
  ASSERT_NE(notShown.GetSprite(), nullptr);
  ASSERT_FALSE(GameController::GoalsPositions().contains(notShown.GetSprite()->Name));

  for (const GoalDefinition& goal : {noSuchKind, notShown}) {
    SCOPED_TRACE(goal.ToString());
    int landings = 0;
    // The callback must outlive the temporary CollectedObj, which is gone at the end of this
    // statement. It also holds a reference to this round's counter, so it has to run before the
    // round ends; Settle below sees to that.
    CollectedObj{goal, Cell{0, 0}}.Collect(Vec2{0}, Vec2{1}, 0.2f, [&landings] { ++landings; });
    // Landing within Collect, or in the very next frame, would be too early; after settling it
    // must have happened exactly once.
    EXPECT_EQ(landings, 0);
    _table.Driver().Frames(1);
    EXPECT_EQ(landings, 0);
    _table.Driver().Settle();
    EXPECT_EQ(landings, 1);
  }
}

}  // namespace
}  // namespace board_test
