// A short soak for every build: the monkey plays a few seeds as a new player and as returning players on late
// levels, the last one included, and every rule of the game must hold throughout.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/platform/temp_folder.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"

namespace playtest {
namespace {

struct SoakCase {
  const char* Name;
  std::uint64_t Seed;
  // The level that the player is on, and the coins in hand; none for a new player.
  int Level = 0;
  int Coin = 0;
};

constexpr std::int64_t FramesEach = 5000;

class MonkeySoakTest : public testing::TestWithParam<SoakCase> {};

TEST_P(MonkeySoakTest, EveryRuleHolds) {
  const SoakCase& soak = GetParam();
  engine::TempFolder folder;
  MonkeyPlan plan{.Seed = soak.Seed, .Frames = FramesEach};
  plan.Game.App.WritableFolder = folder.Path();
  // The game's own data layer stores the returning player's record, as a game played that far would have.
  if (soak.Level > 0) {
    Core::UserLocalData record = ReturningPlayer(soak.Level);
    record.Coin = soak.Coin;
    Driver storing(plan.Game, record);
  }

  std::ostringstream log;
  const auto fault = RunMonkey(plan, log);
  ASSERT_FALSE(fault) << "seed " << fault->Seed << ", frame " << fault->Frame << ": " << fault->Rule
                      << "\nthe last deeds:" << fault->LastDeeds;
  EXPECT_NE(log.str().find("every rule held"), std::string::npos) << log.str();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySoakTest,
                         testing::Values(SoakCase{"NewPlayer", 11}, SoakCase{"Level20", 24, 20, 20000},
                                         SoakCase{"Level45Penniless", 45, 45, 0},
                                         SoakCase{"Level88", 27, 88, 5000},
                                         SoakCase{"LastLevel", 52, 120, 20000}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace playtest
