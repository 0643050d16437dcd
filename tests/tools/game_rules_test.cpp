#include "playtest/game_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/board_controller.h"
#include "data/game_data_manager.h"
#include "data/user/user_record_file.h"
#include "engine/platform/log.h"
#include "own_level.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

// A level at rest, under the rules' watch from the game's start.
class GameRulesTest : public testing::Test {
 protected:
  GameRulesTest() : _driver({}, ReturningPlayer(3)), _rules(_driver) {
    _driver.WatchFrames([this] {
      if (!_broken) _broken = _rules.CheckFrame();
    });
    _driver.Settle();
    _driver.Play(3);
    _driver.Settle();
    _driver.Swipe(SwipeDirection::Left);
    _driver.Settle();
  }

  static Core::BoardObject& SomePiece() {
    Core::BoardController& board = *Driver::Board();
    for (int row = 0; row < board.BoardSize(); ++row)
      for (int col = 0; col < board.BoardSize(); ++col)
        if (board.GetBoardObjectAt(row, col).IsNormalMergeObj()) return board.GetBoardObjectAt(row, col);
    throw std::logic_error("the board holds no piece");
  }

  std::string BrokenAtRest() {
    _driver.Frames(1);
    if (_broken) return *_broken;
    return _rules.CheckAtRest().value_or("");
  }

  Driver _driver;
  GameRules _rules;
  std::optional<std::string> _broken;
};

TEST_F(GameRulesTest, APlayedLevelHoldsEveryRule) {
  EXPECT_EQ(BrokenAtRest(), "");
  _rules.FreezeCountLimits();
  _driver.Swipe(SwipeDirection::Right);
  _driver.Settle();
  EXPECT_EQ(BrokenAtRest(), "");
}

TEST_F(GameRulesTest, AViewAwayFromHomeBreaksTheRest) {
  Core::BoardObject& piece = SomePiece();
  piece.Node().SetWorldPosition(piece.Node().WorldPosition() + engine::Vec2{0.5f, 0});
  EXPECT_NE(BrokenAtRest().find("rests away from home"), std::string::npos);
}

TEST_F(GameRulesTest, ARecordThatLeftTheSnapshotBehindBreaksTheRest) {
  Core::BoardObject& piece = SomePiece();
  Core::BoardObjectData data = piece.CloneData();
  data.Value *= 2;
  piece.SetBoardObjectData(data);
  EXPECT_NE(BrokenAtRest().find("but the snapshot"), std::string::npos);
}

TEST_F(GameRulesTest, AStoredBalanceThatDiffersFromTheLiveOneBreaksTheRest) {
  Core::UserLocalData stored = *Core::UserRecordFile::Peek();
  stored.Coin += 7;
  Core::UserRecordFile::Save(stored);
  EXPECT_NE(BrokenAtRest().find("the stored one"), std::string::npos);
}

TEST_F(GameRulesTest, ALevelClosedToSwipesWithNothingElseToPressWaitsForEver) {
  Driver::Board()->SetCanMove(false);
  EXPECT_NE(BrokenAtRest().find("closed to swipes"), std::string::npos);
}

TEST_F(GameRulesTest, AnErrorInTheLogBreaksTheNextFrame) {
  engine::Log::Error("the tide went out");
  EXPECT_EQ(BrokenAtRest(), "the log holds an error: the tide went out");
}

// The merge goes above every goal and is removed, so that the swipe's refill leaves no plain pebble but the
// new ones, as the top-up of a bare board would; it is still the swipe's one refill.
TEST(GameRulesRefillTest, ASwipeThatLeavesOnlyItsNewPebblesRefilledOnce) {
  Driver driver({}, ReturningPlayer(1));
  GameRules rules(driver);
  std::optional<std::string> broken;
  driver.WatchFrames([&] {
    if (!broken) broken = rules.CheckFrame();
  });
  driver.Settle();
  PlayOwnLevel(driver, "goals 1 x 16\nmoves 99\ndrops 2\nboard\n  16 16\n  #  #\n");
  driver.Swipe(SwipeDirection::Left);
  driver.Settle();
  EXPECT_EQ(broken.value_or(""), "");
  EXPECT_EQ(rules.CheckAtRest().value_or(""), "");
}

// The merge beside the wreck breaks it; the undo brings it back, to be drawn across its cells again, which
// the rule works out for itself from the cell and the wreck's size.
TEST(GameRulesUndoTest, AWreckThatAnUndoBringsBackRestsAcrossItsCells) {
  Driver driver({}, ReturningPlayer(1));
  GameRules rules(driver);
  driver.Settle();
  PlayOwnLevel(
      driver,
      "goals 1 x 2048\nmoves 99\ndrops none\nboard\n  w1 w1 2 2\n  w1 w1 . .\n  . . . .\n  . . . .\n");
  driver.Swipe(SwipeDirection::Left);
  driver.Settle();
  ASSERT_TRUE(Driver::Board()->GetBoardObjectAt(1, 0).IsEmpty());
  const std::vector<const Core::SkillDefinition*> rows = Core::GameDataManager::GetSkillDefinitions();
  const auto undo = std::ranges::find(rows, Core::Skill::Undo, &Core::SkillDefinition::Skill);
  ASSERT_NE(undo, rows.end());
  driver.Post("board", "Ability?skill=Undo&id=" + std::to_string((*undo)->Id) + "&fromCard=false");
  driver.Settle();
  ASSERT_FALSE(Driver::Board()->GetBoardObjectAt(1, 0).IsEmpty());
  EXPECT_EQ(rules.CheckAtRest().value_or(""), "");
}

}  // namespace
}  // namespace playtest
