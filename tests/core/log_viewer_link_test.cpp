// The game's link to a developer's log viewer, which must never hold a frame, whatever the network does.
#include <gmock/gmock.h>

#include "silent_name_server.h"
#include "support/game_run.h"

namespace Core {
namespace {

TEST(LogViewerLink, LooksTheViewerUpWithoutHoldingAFrame) {
  // Long enough that a loaded machine still steps a frame in it.
  constexpr int SecondsToRetry = 5;
  const SilentNameServer names(SecondsToRetry);
  if (!names.Unavailable().empty()) GTEST_SKIP() << names.Unavailable();

  scene::GameOptions options;
  options.LogViewer = "viewer.pebbledrift.test";
  support::GameRun game({}, options);
  ASSERT_TRUE(game.StepUntil([&] { return names.Questions() > 0; }));
  // A frame that waited for the lookup would have ended only once the resolver had asked again, and given up.
  EXPECT_EQ(names.Repeats(), 0);
  ASSERT_TRUE(game.ReachHome());
  EXPECT_EQ(names.Repeats(), 0);
}

}  // namespace
}  // namespace Core
