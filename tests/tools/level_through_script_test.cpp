/*
 * Plays the first level through the script's text commands and checks the JSON answers on the way.
 * Each action is followed by a settle, whose answer supplies the state, board and record for the
 * next decision or check.
 */
#include <gtest/gtest.h>

#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/simple_player.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

// A refused command is reported with its full answer but does not stop the test; the caller's own
// assertions decide that.
Json Command(Driver& driver, const std::string& line) {
  Json answer = RunCommand(driver, line);
  EXPECT_TRUE(answer["ok"]) << line << ": " << answer.dump();
  return answer;
}

// The first level, from Home to the next level's start, with nothing but the script's commands.
TEST(LevelThroughScriptTest, TheFirstLevelIsWonPaidForAndLeadsToTheNext) {
  Driver driver({}, ReturningPlayer(1));
  SimplePlayer player(3);
  const Json home = Command(driver, "settle");
  ASSERT_EQ(home["state"], "Home");
  const std::int64_t coins = home["record"]["Coin"];

  Command(driver, "press Home/Start/Play");
  Json answer = Command(driver, "settle");
  // The level's popup, then the level itself.
  if (answer["popup"] == "PopupLevelInfo") {
    Command(driver, "press PopupLevelInfo/Body/Play");
    answer = Command(driver, "settle");
  }
  ASSERT_EQ(answer["state"], "Playing") << answer.dump();
  ASSERT_TRUE(answer["board"].is_object());
  const int moves = answer["board"]["movesLeft"];
  // Read after the level has started, so that the reward check at the end is not blurred by what
  // entering may have cost.
  const std::int64_t coinsAtStart = answer["record"]["Coin"];
  EXPECT_LE(coinsAtStart, coins) << "a level is free or paid for, never paid out";

  int swipes = 0;
  // The swipe limit ends the loop even if swipes stop using up moves: with 20 moves it gives up
  // after 80, and the assertion below then fails.
  while (!answer["won"] && answer["board"]["movesLeft"] > 0 && swipes++ < 4 * moves) {
    // The player looks at the live board, not at the JSON; the answer only decides whether to go
    // on.
    Command(driver, std::string("swipe ") + NameOf(player.Choose(LookAtBoard())));
    answer = Command(driver, "settle");
  }
  ASSERT_TRUE(answer["won"]) << answer.dump();
  EXPECT_LT(answer["board"]["movesLeft"], moves);
  EXPECT_EQ(answer["popup"], "Win");
  EXPECT_GT(answer["record"]["Coin"], coinsAtStart) << "a win pays its reward and its leftover moves";

  Command(driver, "press Win/TapToContinue/Holder/Next");
  answer = Command(driver, "settle");
  EXPECT_EQ(answer["record"]["CurrentLevel"], 2);
  EXPECT_EQ(answer["errors"], 0);
}

}  // namespace
}  // namespace playtest
