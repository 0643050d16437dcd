// The game's own program on a data folder that another game holds, or that it cannot use.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/temp_folder.h"
#include "engine/store/files.h"
#include "support/child_process.h"
#include "support/waiting.h"

namespace {

using support::ChildProcess;
using testing::HasSubstr;

// Puts the game's command line after the given one, which may be a program that runs it as another
// user. The dummy SDL drivers let it run without a screen or a sound device.
std::vector<std::string> Game(const std::string& folder, std::vector<std::string> command = {}) {
  command.insert(command.end(), {"env", "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", PEBBLEDRIFT_GAME,
                                 "--data-dir", folder});
  return command;
}

// How many games have finished their start-up in the folder.
int Starts(const std::filesystem::path& folder) {
  // Before the game has made the file, the stream fails to open and the count is 0.
  std::ifstream events(folder / "analytics.jsonl");
  int count = 0;
  for (std::string line; std::getline(events, line);) count += line.find(R"("name":"end_load")") != line.npos;
  return count;
}

TEST(DataFolder, ASecondGameSaysInOneLineThatTheFolderIsInUseAndAKilledOneHoldsNothing) {
  const engine::TempFolder root;
  const std::string player = root / "player";
  ChildProcess first(Game(player));
  // The second game must find the folder already held, so this waits for the first to finish its
  // start-up. An early exit ends the wait too.
  ASSERT_TRUE(support::Eventually([&] { return Starts(player) == 1 || first.ExitCode(); })) << first.Errors();

  ChildProcess second(Game(player));
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_EQ(second.Errors(),
            "pebbledrift: the data folder " + player + " is in use by another game; close that one first\n");
  EXPECT_FALSE(first.ExitCode()) << first.Errors();

  // SIGKILL gives the game no chance to tidy up, so the third can start only if the hold on the
  // folder ends with the process. Wait makes sure that it has ended.
  first.Signal(SIGKILL);
  first.Wait();
  ChildProcess third(Game(player));
  // The count is 2 because the events of the first run stay in the file and the third game adds
  // its own.
  EXPECT_TRUE(support::Eventually([&] { return Starts(player) == 2 || third.ExitCode(); }));
  EXPECT_FALSE(third.ExitCode()) << third.Errors();
  third.Signal(SIGTERM);
  EXPECT_EQ(third.Wait(), 0) << third.Errors();
}

// Mode 000 stops every user but root, so as root the game runs as nobody for that case.
TEST(DataFolder, AFolderThatCannotBeUsedIsSaidInOneLineAtTheStart) {
  const engine::TempFolder root;
  // Opens the temporary folder to other users, so that the game running as nobody can reach the
  // folder inside it.
  ASSERT_EQ(chmod(root.Path().c_str(), 0755), 0);
  // A plain file where the path needs a folder, which gives the "Not a directory" case.
  engine::Files::Write(root / "a file", "");
  const std::string unreadable = root / "unreadable", underAFile = root / "a file/player";
  std::filesystem::create_directory(unreadable);
  ASSERT_EQ(chmod(unreadable.c_str(), 0), 0);
  const std::vector<std::string> asAnotherUser =
      geteuid() == 0 ? std::vector<std::string>{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"}
                     : std::vector<std::string>{};
  const struct {
    std::vector<std::string> Command;
    std::string Line;
  } cases[] = {
      {Game(unreadable, asAnotherUser), "error: The data folder " + unreadable +
                                            " cannot be read: Permission denied. Nothing of this game can be "
                                            "kept.\n"},
      {Game(underAFile), "error: The data folder " + underAFile +
                             " cannot be made: Not a directory. Nothing of this game can be "
                             "kept.\n"},
  };
  for (const auto& [command, line] : cases) {
    ChildProcess game(command);
    // The game keeps running, so the test waits for the first full line instead of for the exit.
    EXPECT_TRUE(support::Eventually([&] { return game.Errors().find('\n') != std::string::npos; }));
    EXPECT_THAT(game.Errors(), testing::StartsWith(line));
    // It plays on.
    EXPECT_FALSE(game.ExitCode()) << game.Errors();
  }
}

}  // namespace
