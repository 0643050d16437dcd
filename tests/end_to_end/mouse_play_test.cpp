// A level won with real mouse events in the game's own window.
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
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

Spots FindSpots(const std::string& folder) {
  scene::GameOptions options;
  options.App.WritableFolder = folder;
  options.App.Width = Width;
  options.App.Height = Height;
  playtest::Driver driver(options, playtest::ReturningPlayer(1));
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

TEST(MousePlay, ALevelIsWonInTheRealWindow) {
  const engine::TempFolder played, real;
  pack::WriteLevelFile(played.Path(), {{1, pack::ParseLevel(EasyLevel)}});
  const Spots spots = FindSpots(played.Path());

  // A returning player of the same level, and nothing else of that first run.
  pack::WriteLevelFile(real.Path(), {{1, pack::ParseLevel(EasyLevel)}});
  { playtest::Driver recordOnly({.App = {.WritableFolder = real.Path()}}, playtest::ReturningPlayer(1)); }
  const long long startingCoins = StoredCoins(real.Path());
  ASSERT_GT(startingCoins, 0);

  const support::VirtualDisplay display(1280, 1024);
  support::ChildProcess game(display.Hosting({PEBBLEDRIFT_GAME, "--data-dir", real.Path(), "--size",
                                              std::to_string(Width) + "x" + std::to_string(Height)}));
  const engine::PixelRect window = display.AwaitWindow("Pebbledrift");
  ASSERT_EQ(window.Width, Width);
  const Vec2 corner(window.X, window.Y);
  const auto click = [&](Vec2 at) { display.Click(corner + at); };

  // Start-up takes a moment; a click on the home page's button before then does nothing.
  ASSERT_TRUE(support::Eventually([&] {
    click(spots.HomePlay);
    usleep(300'000);
    click(spots.PopupPlay);
    usleep(300'000);
    return StoredCoins(real.Path()) < startingCoins;
  })) << "the level never began: "
      << game.Errors();
  const long long afterEntry = StoredCoins(real.Path());

  usleep(500'000);
  display.Drag(corner + spots.BoardRight, corner + spots.BoardLeft);
  // The win pays its reward and the moves that are left.
  EXPECT_TRUE(support::Eventually([&] { return StoredCoins(real.Path()) > afterEntry; }))
      << "no reward came: " << game.Errors();
  if (const char* folder = std::getenv("PEBBLEDRIFT_PICTURES"))
    engine::ImageFile::SavePng(display.Capture(window), std::string(folder) + "/won-with-the-mouse.png");

  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_THAT(game.Errors(), testing::Not(testing::HasSubstr("error:")));
}

}  // namespace
