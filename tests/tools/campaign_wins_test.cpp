#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>

#include "core/game_controller.h"
#include "playtest/driver.h"
#include "playtest/level_run.h"
#include "playtest/parallel.h"
#include "playtest/simple_player.h"

namespace playtest {
namespace {

// For each level from 1, a run that the simple player wins: run R of level L is the game of seed
// 1'000'003 + L * 10'007 + R, as `playtest campaign --seed 1` numbers its runs. After retuning a level, find
// a new one in the runs that `playtest campaign --levels L-L` counts as won.
constexpr std::array<int, 120> WinningRun{
    // clang-format off
     1, 56, 37, 39, 33, 81, 13, 91, 13, 26,  // 1-10
     6,  6, 51, 24, 32, 65,  2, 58, 20, 20,  // 11-20
    95, 96, 68, 12, 13, 26, 15, 76, 36, 66,  // 21-30
    39, 65, 72, 47,  1,  2, 97, 54, 16, 81,  // 31-40
    47, 14, 70, 86, 65, 70, 22, 24, 20, 71,  // 41-50
    15,  8, 71, 68, 45, 20, 89, 18, 53, 77,  // 51-60
    45,  7, 56, 60, 91, 86, 57,  8, 96,  0,  // 61-70
    26, 32, 40, 61, 21,  0, 38, 53, 20, 62,  // 71-80
    25, 21, 95, 96, 51, 85, 40, 30, 53, 52,  // 81-90
    70, 37, 82,  4, 31, 34, 13, 86, 22, 35,  // 91-100
    80, 11, 64, 71, 40, 69, 30, 83, 40, 59,  // 101-110
    88, 50, 83, 43, 76, 96, 43, 60, 56, 70,  // 111-120
    // clang-format on
};

constexpr int LevelAfterTheLast = 60;

std::uint64_t SeedOf(int level, int run) {
  return 1'000'003u + static_cast<std::uint64_t>(level) * 10'007u + static_cast<std::uint64_t>(run);
}

struct Result {
  bool Won = false;
  int Stars = 0;
  // The level that the player's record holds once the win has been taken.
  int Next = 0;
  std::string Problem;
};

TEST(CampaignWins, TheSimplePlayerWinsEveryLevelAndPlayGoesOnAfterIt) {
  const int levelCount = static_cast<int>(WinningRun.size());
  const int workers = CoreCount();
  const std::vector<std::string> lines = RunInChildren(workers, [&](int worker, const ReportLine& report) {
    for (int level = worker + 1; level <= levelCount; level += workers) {
      scene::GameOptions game;
      game.App.Seed = SeedOf(level, WinningRun[level - 1]);
      Driver driver(game, ReturningPlayer());
      SimplePlayer player(*game.App.Seed);
      LevelOutcome outcome;
      int next = 0;
      std::string problem;
      try {
        outcome = PlayLevel(driver, player, level);
        if (outcome.Won) {
          // What the win screen's button posts.
          driver.Post("ui", "WinContinue?");
          driver.Settle();
          next = Driver::Game()->CurrentLevel();
        }
      } catch (const std::exception& failure) {
        problem = failure.what();
      }
      if (level == 1) report(fmt::format("count {}", CountLevels()));
      report(fmt::format("{} {} {} {} {}", level, outcome.Won ? 1 : 0, outcome.Stars, next, problem));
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
    words >> level >> won >> result.Stars >> result.Next;
    std::getline(words >> std::ws, result.Problem);
    result.Won = won == 1;
    results[level] = result;
  }
  EXPECT_EQ(shipped, levelCount) << "every shipped level needs a winning run here";
  ASSERT_EQ(std::ssize(results), levelCount);
  for (const auto& [level, result] : results) {
    SCOPED_TRACE(fmt::format("level {}, run {}", level, WinningRun[level - 1]));
    EXPECT_TRUE(result.Won) << result.Problem;
    if (!result.Won) continue;
    EXPECT_GE(result.Stars, 1);
    EXPECT_EQ(result.Next, level < levelCount ? level + 1 : LevelAfterTheLast) << result.Problem;
  }
}

}  // namespace
}  // namespace playtest
