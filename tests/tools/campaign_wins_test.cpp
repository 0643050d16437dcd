#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "core/game_controller.h"
#include "playtest/driver.h"
#include "playtest/level_run.h"
#include "playtest/parallel.h"
#include "playtest/simple_player.h"

namespace playtest {
namespace {

// Run R of level L is the game of seed 1'000'003 + L * 10'007 + R, as `playtest campaign --seed 1` numbers
// its runs, so every run here is one that the campaign table counts. The hardest level is won about one time
// in four: the chance that none of the first forty runs of such a level wins is below one in a hundred
// thousand.
constexpr int RunsToTry = 40;
constexpr int ShippedLevels = 120;
constexpr int LevelAfterTheLast = 60;

std::uint64_t SeedOf(int level, int run) {
  return 1'000'003u + static_cast<std::uint64_t>(level) * 10'007u + static_cast<std::uint64_t>(run);
}

struct Result {
  bool Won = false;
  int Stars = 0;
  int Run = -1;
  // The level that the player's record holds once the win has been taken.
  int Next = 0;
  std::string Problem;
};

TEST(CampaignWins, TheSimplePlayerWinsEveryLevelAndPlayGoesOnAfterIt) {
  const int workers = CoreCount();
  const std::vector<std::string> lines = RunInChildren(workers, [&](int worker, const ReportLine& report) {
    for (int level = worker + 1; level <= ShippedLevels; level += workers) {
      LevelOutcome outcome;
      int run = 0, next = 0;
      std::string problem;
      for (; run < RunsToTry && !outcome.Won && problem.empty(); ++run) {
        scene::GameOptions game;
        game.App.Seed = SeedOf(level, run);
        Driver driver(game, ReturningPlayer());
        SimplePlayer player(*game.App.Seed);
        try {
          outcome = PlayLevel(driver, player, level);
          if (level == 1 && run == 0) report(fmt::format("count {}", CountLevels()));
          if (!outcome.Won) continue;
          // What the win screen's button posts.
          driver.Post("ui", "WinContinue?");
          driver.Settle();
          next = Driver::Game()->CurrentLevel();
        } catch (const std::exception& failure) {
          problem = failure.what();
        }
      }
      report(fmt::format("{} {} {} {} {} {}", level, outcome.Won ? 1 : 0, run - 1, outcome.Stars, next,
                         problem));
    }
  });

  std::map<int, Result> results;
  int shipped = 0;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    if (line.starts_with("count ")) {
      words.ignore(6) >> shipped;
      continue;
    }
    int level = 0, won = 0;
    Result result;
    words >> level >> won >> result.Run >> result.Stars >> result.Next;
    std::getline(words >> std::ws, result.Problem);
    result.Won = won == 1;
    results[level] = result;
  }
  EXPECT_EQ(shipped, ShippedLevels);
  ASSERT_EQ(std::ssize(results), ShippedLevels);
  for (const auto& [level, result] : results) {
    SCOPED_TRACE(fmt::format("level {}, run {}", level, result.Run));
    EXPECT_TRUE(result.Won) << result.Problem;
    if (!result.Won) continue;
    EXPECT_GE(result.Stars, 1);
    EXPECT_EQ(result.Next, level < ShippedLevels ? level + 1 : LevelAfterTheLast) << result.Problem;
  }
}

}  // namespace
}  // namespace playtest
