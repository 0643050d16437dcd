#include <gtest/gtest.h>

#include "board/board_controller.h"
#include "own_level.h"

namespace playtest {
namespace {

// The first of two quick swipes spends the last move. The second stays queued until moves are bought, so the
// game waits for the player, as it does while paused, and is at rest.
TEST(SettleTest, ASwipeQueuedBehindTheLastMoveWaitsForThePlayer) {
  Driver driver({}, ReturningPlayer(1));
  driver.Settle();
  PlayOwnLevel(driver, "goals 1 x 2048\nmoves 1\ndrops none\nboard\n  2 .\n  . 4\n");
  driver.Post("board", "Move?deltaRow=0&deltaCol=-1");
  driver.Post("board", "Move?deltaRow=0&deltaCol=1");

  EXPECT_NO_THROW(driver.Settle());
  const Core::BoardController& board = *Driver::Board();
  EXPECT_EQ(board.GetMoveLeft(), 0);
  EXPECT_EQ(board.QueuedSwipeCount(), 1);
}

}  // namespace
}  // namespace playtest
