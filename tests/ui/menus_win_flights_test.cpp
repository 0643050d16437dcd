// The coins that a screen sends flying: stopping them stops only its own, even once the pool has handed
// their effects to someone else.
#include <gtest/gtest.h>

#include "core/effects/collect_item_fx.h"
#include "menus_game.h"
#include "ui/win/coin_flights.h"

namespace menus_test {
namespace {

using engine::Vec2;

class CoinFlightsTest : public testing::Test, public MenusGame {
 protected:
  Core::CollectItemFx& Launch(Core::CoinFlights& flights, int& landings) {
    return flights.Launch(Vec2{0, -3}, 1, Vec2{1, 4}, [&landings] { ++landings; });
  }

  Core::CoinFlights _mine, _theirs;
  int _myLandings = 0, _theirLandings = 0;
};

TEST_F(CoinFlightsTest, AStoppedFlightNeverLandsAndGivesItsEffectBack) {
  Core::CollectItemFx& effect = Launch(_mine, _myLandings);
  _driver.Frames(10);
  ASSERT_TRUE(effect.Node().IsActiveInScene());
  _mine.StopAll();
  Settle();
  EXPECT_EQ(_myLandings, 0);
  EXPECT_FALSE(effect.Node().IsActiveInScene());
}

TEST_F(CoinFlightsTest, StoppingAfterTheLandingSparesTheEffectsNextFlight) {
  Core::CollectItemFx& first = Launch(_mine, _myLandings);
  Settle();
  ASSERT_EQ(_myLandings, 1);
  ASSERT_FALSE(first.Node().IsActiveInScene());

  // The pool hands the same effect to another screen.
  Core::CollectItemFx& second = Launch(_theirs, _theirLandings);
  ASSERT_EQ(&second, &first);
  _driver.Frames(10);
  _mine.StopAll();
  EXPECT_TRUE(second.Node().IsActiveInScene());
  Settle();
  EXPECT_EQ(_theirLandings, 1);
  EXPECT_EQ(_myLandings, 1);
}

TEST_F(CoinFlightsTest, StoppingOneScreensFlightsLeavesAnothersInTheAir) {
  Launch(_mine, _myLandings);
  Launch(_theirs, _theirLandings);
  _driver.Frames(5);
  _mine.StopAll();
  Settle();
  EXPECT_EQ(_myLandings, 0);
  EXPECT_EQ(_theirLandings, 1);
}

}  // namespace
}  // namespace menus_test
