// The game as `cmake --install` lays it out: a prefix that can be moved, run from any working directory.
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/temp_folder.h"
#include "support/child_process.h"
#include "support/waiting.h"

namespace {

using support::ChildProcess;

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(Install, TheInstalledGameFindsItsDataAfterItsPrefixHasMovedAndFromAnyWorkingDirectory) {
  const engine::TempFolder root;
  const std::filesystem::path installed = root / "first prefix", moved = root / "second prefix";
  ChildProcess install({CMAKE_COMMAND, "--install", PEBBLEDRIFT_BUILD_DIR, "--prefix", installed});
  ASSERT_EQ(install.Wait(), 0) << install.Errors();
  std::filesystem::rename(installed, moved);
  std::filesystem::create_directory(root / "elsewhere");

  const std::filesystem::path player = root / "player";
  ChildProcess game({"env", "--chdir", root / "elsewhere", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy",
                     moved / "bin/pebbledrift", "--data-dir", player});
  // Start-up ends once the levels, tables and templates of the shipped data have loaded.
  EXPECT_TRUE(support::Eventually([&] {
    return ReadAll(player / "analytics.jsonl").find(R"("name":"end_load")") != std::string::npos ||
           game.ExitCode();
  }));
  EXPECT_FALSE(game.ExitCode()) << game.Errors();
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
  EXPECT_THAT(game.Errors(), testing::Not(testing::HasSubstr("error:")));
}

}  // namespace
