/*
 * Checks that this device's own address is within reach, that an outside one follows the state of
 * the internet, whatever it is during the run, and that Pretend overrides both until it is given
 * an empty value.
 */
#include "engine/net/reachability.h"

#include <gmock/gmock.h>

#include "engine/application.h"

namespace engine {
namespace {

TEST(Reachability, ThisDeviceIsAlwaysWithinReachUnlessTheRunPretendsOtherwise) {
  const Application app;
  const std::string local = "http://127.0.0.1:8080/data", outside = "https://data.pebbles.example/levels";
  EXPECT_TRUE(Reachability::CanReach(local));
  EXPECT_EQ(Reachability::CanReach(outside), Reachability::IsInternetReachable());

  Reachability::Pretend(false);
  EXPECT_FALSE(Reachability::IsInternetReachable());
  EXPECT_FALSE(Reachability::CanReach(local));
  Reachability::Pretend(true);
  EXPECT_TRUE(Reachability::CanReach(outside));
  Reachability::Pretend({});
  EXPECT_TRUE(Reachability::CanReach(local));
}

}  // namespace
}  // namespace engine
