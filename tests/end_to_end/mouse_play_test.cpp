// Levels played with real mouse events in the game's own window.
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/image_file.h"
#include "pack/project_content.h"
#include "playtest/buttons.h"
#include "playtest/driver.h"
#include "support/virtual_display.h"
#include "support/waiting.h"

namespace {

using engine::Vec2;

constexpr int Width = 540, Height = 960;

// One merge of two 4s wins it.
constexpr const char* EasyLevel = R"(goals 1 x 8
moves 5
drops none
board
  .  .  4  4
  .  .  .  .
  .  .  .  .
  .  .  .  .
)";

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A number of the player's record as stored, or -1 while there is none.
long long Stored(const std::string& folder, const std::string& name) {
  const std::string record = ReadFile(folder + "/data.bytes"), key = "\"" + name + "\":";
  const auto at = record.find(key);
  return at == std::string::npos ? -1 : std::stoll(record.substr(at + key.size()));
}
long long StoredCoins(const std::string& folder) { return Stored(folder, "Coin"); }

Vec2 ButtonEndingIn(const std::string& name) {
  for (const playtest::ButtonSpot& button : playtest::ReachableButtons(Height))
    if (button.Path.ends_with(name)) return button.Center;
  throw std::runtime_error("no button " + name + " can be reached");
}

// Where the game puts what the mouse must reach, learnt from the same game played without a window.
struct Spots {
  Vec2 HomePlay{0}, PopupPlay{0}, BoardLeft{0}, BoardRight{0};
};

Spots FindSpots(const std::string& folder, int level = 1) {
  scene::GameOptions options;
  options.App.WritableFolder = folder;
  options.App.Width = Width;
  options.App.Height = Height;
  playtest::Driver driver(options, playtest::ReturningPlayer(level));
  driver.Settle();
  Spots spots;
  spots.HomePlay = ButtonEndingIn("Play");
  driver.Tap(spots.HomePlay);
  driver.Settle();
  spots.PopupPlay = ButtonEndingIn("Play");
  driver.Tap(spots.PopupPlay);
  driver.Settle();
  spots.BoardLeft = driver.CellCenter(1, 0);
  spots.BoardRight = driver.CellCenter(1, 3);
  return spots;
}

// The game in a window of the shape that the spots were found in, on a display of its own.
class GameInAWindow {
 public:
  explicit GameInAWindow(const std::string& folder)
      : _game(_display.Hosting({PEBBLEDRIFT_GAME, "--data-dir", folder, "--size",
                                std::to_string(Width) + "x" + std::to_string(Height)})),
        _window(_display.AwaitWindow("Pebbledrift")),
        _corner(_window.X, _window.Y) {}

  const support::VirtualDisplay& Display() const { return _display; }
  support::ChildProcess& Game() { return _game; }
  const engine::PixelRect& Window() const { return _window; }
  void Click(Vec2 at) const { _display.Click(_corner + at); }
  void Drag(Vec2 from, Vec2 to) const { _display.Drag(_corner + from, _corner + to); }

  // Start-up takes a moment; a click on the home page's button before then does nothing.
  bool StartTheLevel(const Spots& spots, const std::string& folder) {
    const long long startingCoins = StoredCoins(folder);
    return support::Eventually([&] {
      Click(spots.HomePlay);
      usleep(300'000);
      Click(spots.PopupPlay);
      usleep(300'000);
      return StoredCoins(folder) < startingCoins;
    });
  }

 private:
  const support::VirtualDisplay _display{1280, 1024};
  support::ChildProcess _game;
  const engine::PixelRect _window;
  const Vec2 _corner;
};

TEST(MousePlay, ALevelIsWonInTheRealWindow) {
  const engine::TempFolder played, real;
  pack::WriteLevelFile(played.Path(), {{1, pack::ParseLevel(EasyLevel)}});
  const Spots spots = FindSpots(played.Path());

  // A returning player of the same level, and nothing else of that first run.
  pack::WriteLevelFile(real.Path(), {{1, pack::ParseLevel(EasyLevel)}});
  { playtest::Driver recordOnly({.App = {.WritableFolder = real.Path()}}, playtest::ReturningPlayer(1)); }
  ASSERT_GT(StoredCoins(real.Path()), 0);

  GameInAWindow window(real.Path());
  ASSERT_EQ(window.Window().Width, Width);
  ASSERT_TRUE(window.StartTheLevel(spots, real.Path()))
      << "the level never began: " << window.Game().Errors();
  const long long afterEntry = StoredCoins(real.Path());

  usleep(500'000);
  window.Drag(spots.BoardRight, spots.BoardLeft);
  // The win pays its reward and the moves that are left.
  EXPECT_TRUE(support::Eventually([&] { return StoredCoins(real.Path()) > afterEntry; }))
      << "no reward came: " << window.Game().Errors();
  if (const char* folder = std::getenv("PEBBLEDRIFT_PICTURES"))
    engine::ImageFile::SavePng(window.Display().Capture(window.Window()),
                               std::string(folder) + "/won-with-the-mouse.png");

  window.Game().Signal(SIGTERM);
  EXPECT_EQ(window.Game().Wait(), 0);
  EXPECT_THAT(window.Game().Errors(), testing::Not(testing::HasSubstr("error:")));
}

// Standard error is for what the player must act on, and an ordinary game gives them nothing to act on.
TEST(MousePlay, AReturningPlayersOrdinaryGamePrintsNothingOnStandardError) {
  constexpr int Level = 5;
  const engine::TempFolder played, real;
  const Spots spots = FindSpots(played.Path(), Level);
  { playtest::Driver recordOnly({.App = {.WritableFolder = real.Path()}}, playtest::ReturningPlayer(Level)); }

  GameInAWindow window(real.Path());
  ASSERT_TRUE(window.StartTheLevel(spots, real.Path())) << "the level never began";
  for (int swipe = 0; swipe < 4; ++swipe) {
    usleep(600'000);
    if (swipe % 2 == 0)
      window.Drag(spots.BoardRight, spots.BoardLeft);
    else
      window.Drag(spots.BoardLeft, spots.BoardRight);
  }

  // Going to the background and coming back each store the record again.
  const std::string record = real / "data.bytes";
  const std::string id = window.Display().Xdotool({"search", "--onlyvisible", "--name", "Pebbledrift"});
  ASSERT_FALSE(id.empty());
  for (const char* step : {"windowunmap", "windowmap"}) {
    const auto written = std::filesystem::last_write_time(record);
    window.Display().Xdotool({step, id.substr(0, id.find('\n'))});
    EXPECT_TRUE(support::Eventually([&] { return std::filesystem::last_write_time(record) != written; }))
        << step << " was not heard";
  }

  window.Game().Signal(SIGTERM);
  EXPECT_EQ(window.Game().Wait(), 0);
  EXPECT_EQ(window.Game().Errors(), "");
}

}  // namespace
