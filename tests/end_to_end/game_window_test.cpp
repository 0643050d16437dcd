// The game itself, in a real window on a display of the test's own.
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "engine/platform/temp_folder.h"
#include "engine/render/image_file.h"
#include "support/virtual_display.h"
#include "support/waiting.h"

namespace {

using support::ChildProcess;
using support::VirtualDisplay;

// How many distinct colours a picture holds, which tells an illustration from an empty window.
std::size_t ColourCount(const engine::Bitmap& picture) {
  std::set<engine::Pixel> colours;
  for (int y = 0; y < picture.Height(); y += 4)
    for (int x = 0; x < picture.Width(); x += 4) colours.insert(picture.Row(y)[x] & 0xFFFFFF);
  return colours.size();
}

TEST(GameWindow, OpensUprightOnTheSplashAndClosesCleanly) {
  const VirtualDisplay display(1280, 1024);
  const engine::TempFolder data;
  ChildProcess game(display.Hosting({PEBBLEDRIFT_GAME, "--data-dir", data.Path()}));

  const engine::PixelRect window = display.AwaitWindow("Pebbledrift");
  EXPECT_GT(window.Height, window.Width);
  // The first frames may still be black.
  EXPECT_TRUE(support::Eventually([&] { return ColourCount(display.Capture(window)) > 50; }))
      << "the window shows no picture";
  // The desktop's list of running programs shows the game's own picture beside its name, which is the
  // window's whole title.
  std::istringstream icon(display.Run({"xprop", "-name", "Pebbledrift", "32c", "_NET_WM_ICON"}));
  std::string property;
  char equals = 0;
  int iconWidth = 0, iconHeight = 0;
  icon >> property >> equals >> iconWidth >> equals >> iconHeight;
  EXPECT_EQ(property, "_NET_WM_ICON(CARDINAL)") << "the window has no icon";
  EXPECT_GE(std::min(iconWidth, iconHeight), 64);
  if (const char* folder = std::getenv("PEBBLEDRIFT_PICTURES"))
    engine::ImageFile::SavePng(display.Capture(window), std::string(folder) + "/window.png");

  // A returning player's record is written once start-up has loaded it.
  ASSERT_TRUE(support::Eventually([&] { return std::filesystem::exists(data / "data.bytes"); }));
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0) << game.Errors();
  EXPECT_THAT(game.Errors(), testing::Not(testing::HasSubstr("error:")));
}

TEST(GameWindow, WithoutADisplayItSaysSoInOneLineAndFails) {
  ChildProcess game({"env", "DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=x11", PEBBLEDRIFT_GAME});
  EXPECT_NE(game.Wait(), 0);
  EXPECT_THAT(game.Errors(), testing::MatchesRegex("pebbledrift: [^\n]*display[^\n]*\n"));
}

TEST(GameWindow, AnUnknownOrMalformedOptionIsRefusedInOneLine) {
  for (const char* option : {"--bogus", "--size=12x"}) {
    ChildProcess game({PEBBLEDRIFT_GAME, option});
    EXPECT_NE(game.Wait(), 0) << option;
    EXPECT_THAT(game.Errors(), testing::MatchesRegex("pebbledrift: [^\n]*\n")) << option;
  }
}

TEST(GameWindow, AScreenOutsideTheRangeThatLaysOutIsRefusedInALineThatNamesTheRange) {
  for (const char* size : {"1000x1001", "90x160", "540x1300", "2400x3200"}) {
    ChildProcess game({PEBBLEDRIFT_GAME, "--size", size});
    EXPECT_NE(game.Wait(), 0) << size;
    EXPECT_THAT(game.Errors(),
                testing::MatchesRegex("pebbledrift: [^\n]*from 9:21 to 3:4, 360 to 2048 pixels "
                                      "wide[^\n]*\n"))
        << size;
  }
}

}  // namespace
