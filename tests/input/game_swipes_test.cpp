/*
 * Swipes over a running level through the playtest driver and compares the moves posted on the
 * director's bus with the expected queries. The recording handler is added once the level has
 * settled and removed at the end.
 */
#include <gmock/gmock.h>

#include "core/game_director.h"
#include "playtest/driver.h"

namespace input_test {
namespace {

using namespace Core;

std::vector<std::string> moves;

void RecordMove(const BoardActionEvent& event) {
  // Other board actions also pass over this bus and are left out.
  if (event.Type == BoardAction::Move) moves.push_back(event.QueryStr);
}

TEST(GameSwipes, EachSwipeAcrossTheBoardPostsItsMoveOnce) {
  playtest::Driver game({}, playtest::ReturningPlayer(3));
  game.Settle();
  game.Play(3);
  game.Settle();
  GameDirector::Events().AddEventHandler(&RecordMove);
  const struct {
    playtest::SwipeDirection Direction;
    std::string Move;
  } cases[] = {
      {playtest::SwipeDirection::Left, "Move?deltaRow=0&deltaCol=-1"},
      {playtest::SwipeDirection::Up, "Move?deltaRow=-1&deltaCol=0"},
      {playtest::SwipeDirection::Right, "Move?deltaRow=0&deltaCol=1"},
      {playtest::SwipeDirection::Down, "Move?deltaRow=1&deltaCol=0"},
  };
  for (const auto& [direction, move] : cases) {
    game.Swipe(direction);
    game.Settle();
    // Taking the list empties it for the next direction, so a late or double post fails the check.
    EXPECT_THAT(std::exchange(moves, {}), testing::ElementsAre(move));
  }
  GameDirector::Events().RemoveEventHandler(&RecordMove);
}

}  // namespace
}  // namespace input_test
