// The level's HUD as the window shows it, frame after frame, after the player has been elsewhere.
#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/platform/folders.h"
#include "engine/platform/temp_folder.h"
#include "engine/render/atlas.h"
#include "engine/render/atlas_page.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "playtest/driver.h"
#include "support/log_capture.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

// Small enough to fit the dummy display whole, and laid out as the usual screen.
constexpr int Width = 270, Height = 480;

// The shipped data, each file a link to the shipped one, so that a test may take one away.
class LinkedData {
 public:
  LinkedData() { Mirror(engine::Folders::Data(), _folder.Path()); }
  const std::string& Path() const { return _folder.Path(); }

 private:
  static void Mirror(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
      if (entry.is_directory()) {
        Mirror(entry.path(), to / entry.path().filename());
      } else {
        fs::create_symlink(entry.path(), to / entry.path().filename());
      }
    }
  }

  engine::TempFolder _folder;
};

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

// A returning player plays a level, quits it and looks at the map page before playing it again, in a window
// of the engine's own on SDL's display without a screen, drawn by the engine's own renderer frame by frame.
class HudInAWindow : public testing::Test {
 protected:
  HudInAWindow() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    scene::GameOptions options;
    options.App.Width = Width;
    options.App.Height = Height;
    options.App.HasWindow = true;
    options.App.DataFolder = _data.Path();
    _game.emplace(options, ReturningPlayer(12));
    _game->Settle();
  }

  void Press(const std::string& path) {
    _game->Press(path);
    _game->Settle();
  }

  void PlayLevel() {
    Press("Home/Start/Play");
    Press("PopupLevelInfo/Body/Play");
  }

  void QuitToTheMapAndHome() {
    Press("HUDPlay/Controls/Corner/Settings");
    Press("HUDPlay/Settings/Body/Quitlevel");
    Press("PopupQuitGame/Body/Quit");
    Press("PopupLoseInfo/Body/Close");
    Press("HUDMain/Tabs/Map");
    Press("HUDMain/Tabs/Home");
  }

  // The parts that show the same at the start of the same level: its moves and goals, and the skills that
  // the turning glow of the bought moves does not reach.
  static void ExpectDrawnAsBefore(const engine::Bitmap& before, const engine::Bitmap& now) {
    for (const char* part : {"Level", "Swap", "Shuffle"}) {
      const engine::PixelRect place = PlaceOf(part);
      ASSERT_GT(place.Width * place.Height, 400) << part;
      EXPECT_EQ(CountUnlike(before, now, place), 0) << part << " is not drawn as it was the first time";
    }
  }

  LinkedData _data;
  std::optional<Driver> _game;
};

// The pages that the HUD drew, made room for by the map's, are read again, however long ago they were read
// ahead.
TEST_F(HudInAWindow, KeepsItsArtAfterAVisitToTheMenuTabs) {
  PlayLevel();
  const engine::Bitmap first = WindowPixels();
  QuitToTheMapAndHome();
  PlayLevel();
  ExpectDrawnAsBefore(first, WindowPixels());
}

// Home asks for them again as it shows another page, so that the level starts without reading any.
TEST_F(HudInAWindow, ItsPagesStayReadAheadThroughTheMenuTabs) {
  PlayLevel();
  const engine::Bitmap first = WindowPixels();
  QuitToTheMapAndHome();
  for (const auto& page : engine::Atlas::Load("Hud").Pages())
    ASSERT_TRUE(fs::remove(page->Path)) << page->Path;
  const support::LogCapture log;
  PlayLevel();
  EXPECT_THAT(log.Messages(engine::LogKind::Error), testing::IsEmpty())
      << "a page was read as the level began";
  ExpectDrawnAsBefore(first, WindowPixels());
}

}  // namespace
}  // namespace playtest
