#include "playtest/game_rules.h"

#include <gtest/gtest.h>

#include "board/board_controller.h"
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

}  // namespace
}  // namespace playtest
