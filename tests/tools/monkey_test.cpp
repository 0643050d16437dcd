#include "playtest/monkey.h"

#include <gtest/gtest.h>

#include <sstream>

namespace playtest {
namespace {

// A short soak from a new player's first start: every rule holds, and the run says how far it got.
TEST(MonkeyTest, ANewPlayersShortSoakKeepsEveryRule) {
  std::ostringstream log;
  const auto fault = RunMonkey({.Seed = 3, .Frames = 3000}, log);
  EXPECT_FALSE(fault) << "seed " << fault->Seed << ", frame " << fault->Frame << ": " << fault->Rule
                      << fault->LastDeeds;
  EXPECT_NE(log.str().find("every rule held"), std::string::npos) << log.str();
}

}  // namespace
}  // namespace playtest
