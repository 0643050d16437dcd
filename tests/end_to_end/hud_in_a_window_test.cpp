// The level's HUD as the window shows it, frame after frame, after the player has been elsewhere.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

// Small enough to fit the dummy display whole, and laid out as the usual screen.
constexpr int Width = 270, Height = 480;

// A window of the engine's own, on SDL's display without a screen, drawn by the engine's own renderer.
Driver WindowedGame() {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  scene::GameOptions options;
  options.App.Width = Width;
  options.App.Height = Height;
  options.App.HasWindow = true;
  return Driver(options, ReturningPlayer(12));
}

// What the window shows now, from its top left.
engine::Bitmap WindowPixels() {
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; !window && id < 100; ++id) window = SDL_GetWindowFromID(id);
  const SDL_Surface& surface = *SDL_GetWindowSurface(window);
  engine::Bitmap pixels(surface.w, surface.h);
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const engine::Pixel*>(
        static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch);
    std::transform(row, row + surface.w, pixels.Row(y),
                   [](engine::Pixel pixel) { return pixel | 0xFF000000; });
  }
  return pixels;
}

void Press(Driver& game, const std::string& path) {
  game.Press(path);
  game.Settle();
}

// Where a part of the level's HUD lies on the screen, in pixels from the top left.
engine::PixelRect PlaceOf(const std::string& name) {
  const engine::Node* hud = engine::Scene::Root().FindNode("HUDPlay");
  const engine::Node* part = hud ? hud->FindNode(name) : nullptr;
  if (!part) throw std::runtime_error("the HUD has no " + name);
  const engine::Camera& camera = engine::CameraOf(*part);
  const engine::Rect box = part->Box();
  const engine::Vec2 a = camera.WorldToScreen(part->WorldTransform().Apply(box.Min));
  const engine::Vec2 b = camera.WorldToScreen(part->WorldTransform().Apply(box.Max));
  const auto left = static_cast<int>(std::min(a.x, b.x)), right = static_cast<int>(std::max(a.x, b.x));
  const auto top = static_cast<int>(Height - std::max(a.y, b.y)),
             bottom = static_cast<int>(Height - std::min(a.y, b.y));
  return engine::PixelRect{left, top, right - left, bottom - top};
}

int CountUnlike(const engine::Bitmap& a, const engine::Bitmap& b, const engine::PixelRect& area) {
  int count = 0;
  for (int y = std::max(area.Y, 0); y < std::min(area.Bottom(), Height); ++y)
    for (int x = std::max(area.X, 0); x < std::min(area.Right(), Width); ++x)
      count += a.Row(y)[x] != b.Row(y)[x];
  return count;
}

// Pages of art that the HUD drew, made room for by the pages of a menu tab, are read again when the level
// shows once more, however long ago they were read ahead.
TEST(HudInAWindow, KeepsItsArtAfterAVisitToTheMenuTabs) {
  Driver game = WindowedGame();
  game.Settle();
  const auto playLevel = [&] {
    Press(game, "Home/Start/Play");
    Press(game, "PopupLevelInfo/Body/Play");
  };
  playLevel();
  const engine::Bitmap first = WindowPixels();

  Press(game, "HUDPlay/Controls/Corner/Settings");
  Press(game, "HUDPlay/Settings/Body/Quitlevel");
  Press(game, "PopupQuitGame/Body/Quit");
  Press(game, "PopupLoseInfo/Body/Close");
  Press(game, "HUDMain/Tabs/Map");
  Press(game, "HUDMain/Tabs/Home");
  playLevel();
  const engine::Bitmap again = WindowPixels();

  // The parts that show the same at the start of the same level: its moves and goals, and the skills that
  // the turning glow of the bought moves does not reach.
  for (const char* part : {"Level", "Swap", "Shuffle"}) {
    const engine::PixelRect place = PlaceOf(part);
    ASSERT_GT(place.Width * place.Height, 400) << part;
    EXPECT_EQ(CountUnlike(first, again, place), 0) << part << " is not drawn as it was the first time";
  }
}

}  // namespace
}  // namespace playtest
