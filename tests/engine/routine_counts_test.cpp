/*
 * Starts an endless yield, a wait of half a second and a wait for a condition, and follows the
 * counts until the endless one is left.
 */
#include <gtest/gtest.h>

#include "engine/application.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

TEST(RoutineCountsTest, TellWaitsForTimeFromEndlessYieldsAndConditions) {
  Application app;
  bool isOpen = false;
  const Node& owner = Scene::Root().AddChild("owner");
  Routines::Start(owner, []() -> Routine {
    for (;;) co_await NextFrame();
  }());
  Routines::Start(owner, []() -> Routine { co_await Seconds(0.5f); }());
  // The flag comes as a parameter, since captures would die with the temporary lambda while the
  // routine still runs.
  Routines::Start(owner, [](const bool& open) -> Routine { co_await Until([&] { return open; }); }(isOpen));
  app.Step();
  EXPECT_EQ(Routines::Count(), 3);
  EXPECT_EQ(Routines::CountTimed(), 2);
  EXPECT_EQ(Routines::CountWaitingForTime(), 1);

  app.StepSeconds(0.5);
  EXPECT_EQ(Routines::CountWaitingForTime(), 0);
  EXPECT_EQ(Routines::CountTimed(), 1);
  isOpen = true;
  app.Step(2);
  EXPECT_EQ(Routines::Count(), 1);
}

}  // namespace
}  // namespace engine
