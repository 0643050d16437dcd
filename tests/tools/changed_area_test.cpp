// The game's every screen, frame by frame, redrawn only where it changed, against the same frame drawn whole.
#include "engine/render/changed_area.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "engine/canvas/draw_scene.h"
#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"
#include "playtest/buttons.h"
#include "playtest/driver.h"
#include "playtest/level_run.h"
#include "playtest/simple_player.h"

namespace playtest {
namespace {

using engine::Bitmap;

// At half the usual size, which is laid out as the same screen, so that drawing each frame twice stays quick.
constexpr int Width = 270, Height = 480;

class EveryFrame {
 public:
  void Check() {
    ++_frames;
    const engine::DrawList quads = engine::DrawScene({0, 0, Width, Height});
    Bitmap whole(Width, Height);
    engine::Rasterise(quads, whole);
    for (const engine::PixelRect& area : _rasteriser.Draw(quads, engine::PixelTarget::Of(_kept)))
      _changed += static_cast<double>(area.Width) * area.Height / (Width * Height);
    for (int y = 0; y < Height && _firstMismatch < 0; ++y)
      if (!std::equal(whole.Row(y), whole.Row(y) + Width, _kept.Row(y))) _firstMismatch = _frames;
  }

  int Frames() const { return _frames; }
  int FirstMismatch() const { return _firstMismatch; }
  // In screens' worth.
  double Changed() const { return _changed; }

 private:
  engine::PartialRasteriser _rasteriser;
  Bitmap _kept{Width, Height};
  int _frames = 0;
  int _firstMismatch = -1;
  double _changed = 0;
};

scene::GameOptions SmallScreen() {
  scene::GameOptions options;
  options.App.Width = Width;
  options.App.Height = Height;
  return options;
}

// Presses every button in sight, one at a time, and goes back after each.
void PressEveryButton(Driver& driver) {
  std::set<std::string> paths;
  for (const ButtonSpot& button : ReachableButtons(Height)) paths.insert(button.Path);
  for (const std::string& path : paths) {
    try {
      driver.Press(path);
      driver.Settle();
      driver.Back();
      driver.Settle();
    } catch (const DriverError&) {
      // A button that led somewhere with no way back ends this walk; the frames so far were checked.
      return;
    }
  }
}

TEST(ChangedAreas, EveryScreenRedrawnWhereItChangedLooksAsDrawnWhole) {
  const struct {
    const char* Walk;
    std::optional<Core::UserLocalData> Record;
    std::function<void(Driver&)> Take;
  } walks[] = {
      {"a new player's start and first tutorial", std::nullopt,
       [](Driver& driver) {
         for (const SwipeDirection direction : {SwipeDirection::Left, SwipeDirection::Up}) {
           driver.Swipe(direction);
           driver.Settle();
         }
       }},
      {"Home and all that it opens", ReturningPlayer(12), PressEveryButton},
      {"a level and all that it opens", ReturningPlayer(12),
       [](Driver& driver) {
         driver.Play(12);
         driver.Settle();
         PressEveryButton(driver);
       }},
      {"a level won", ReturningPlayer(1),
       [](Driver& driver) {
         SimplePlayer player(1);
         EXPECT_TRUE(PlayLevel(driver, player, 1).Won);
       }},
  };
  for (const auto& [walk, record, take] : walks) {
    EveryFrame frames;
    Driver driver(SmallScreen(), record);
    driver.WatchFrames([&] { frames.Check(); });
    driver.Settle();
    take(driver);
    EXPECT_EQ(frames.FirstMismatch(), -1) << walk << ": the first frame that differs";
    EXPECT_GT(frames.Frames(), 100) << walk;
    EXPECT_LT(frames.Changed(), frames.Frames()) << walk << ": some frames changed less than all";
  }
}

}  // namespace
}  // namespace playtest
