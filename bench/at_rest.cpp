// What drawing a screen at rest costs in software, frame after frame, as a window without a graphics card
// draws it: Home, the level-info popup over Home and a level, each redrawn only where it changed. The time
// is the whole process's on the cores, helper threads and all, so that it reads as a share of a core at 60
// frames a second. `HomeSleepingBetweenFrames` sleeps a frame's period before each frame, as the game does,
// so that its drawing finds the caches as the game's does. `Changes` counts, beside the pixels redrawn, those
// that truly changed from the frame before, alone and in tiles of 8 by 8; comparing the frames fills the
// caches with them, so it gives no times.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/canvas/draw_scene.h"
#include "engine/render/changed_area.h"
#include "playtest/driver.h"

namespace {

constexpr int Width = 540, Height = 960;
constexpr int FramesPerSecond = 60;

struct Change {
  double Pixels = 0, InTiles = 0;
};

// What differs between the two frames, which leaves `last` as `now`.
Change ChangeBetween(engine::Bitmap& last, const engine::Bitmap& now) {
  constexpr int Tile = 8;
  Change change;
  for (int top = 0; top < Height; top += Tile) {
    for (int left = 0; left < Width; left += Tile) {
      int differing = 0;
      for (int y = top; y < std::min(top + Tile, Height); ++y) {
        for (int x = left; x < std::min(left + Tile, Width); ++x) {
          differing += last.Row(y)[x] != now.Row(y)[x];
          last.Row(y)[x] = now.Row(y)[x];
        }
      }
      change.Pixels += differing;
      if (differing > 0) change.InTiles += std::min(Tile, Width - left) * std::min(Tile, Height - top);
    }
  }
  return change;
}

double ProcessMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

using Reach = void (*)(playtest::Driver&);

void AtRest(benchmark::State& state, Reach reach, std::chrono::microseconds between = {},
            bool comparesFrames = false) {
  playtest::Driver driver({}, playtest::ReturningPlayer(12));
  driver.Settle();
  reach(driver);
  engine::PartialRasteriser rasteriser;
  engine::Bitmap target(Width, Height);
  engine::Bitmap last(Width, Height);
  double drawing = 0, pixels = 0;
  Change changed;
  const auto draw = [&] {
    std::this_thread::sleep_for(between);
    const double start = ProcessMilliseconds();
    for (const engine::PixelRect& area :
         rasteriser.Draw(engine::DrawScene({0, 0, Width, Height}), engine::PixelTarget::Of(target)))
      pixels += static_cast<double>(area.Width) * area.Height;
    drawing += ProcessMilliseconds() - start;
    if (!comparesFrames) return;
    const Change change = ChangeBetween(last, target);
    changed.Pixels += change.Pixels;
    changed.InTiles += change.InTiles;
  };
  driver.WatchFrames(draw);
  // The still layers are kept drawn from the tenth steady frame on.
  driver.Frames(FramesPerSecond);
  drawing = pixels = 0;
  changed = {};
  int frames = 0;
  for (auto _ : state) {
    const double start = ProcessMilliseconds();
    driver.Frames(FramesPerSecond);
    frames += FramesPerSecond;
    state.SetIterationTime((ProcessMilliseconds() - start) / 1e3);
  }
  state.counters["redrawn_pixels"] = pixels / frames;
  if (comparesFrames) {
    state.counters["changed_pixels"] = changed.Pixels / frames;
    state.counters["changed_pixels_in_tiles"] = changed.InTiles / frames;
  } else {
    state.counters["drawing_ms"] = drawing / frames;
    state.counters["drawing_share_percent"] = drawing / frames * FramesPerSecond / 10;
  }
}

void AtHome(playtest::Driver&) {}
void UnderLevelInfo(playtest::Driver& driver) {
  driver.Press("Home/Start/Play");
  driver.Settle();
}
void InALevel(playtest::Driver& driver) {
  driver.Play(12);
  driver.Settle();
}

void Home(benchmark::State& state) { AtRest(state, AtHome); }
void HomeSleepingBetweenFrames(benchmark::State& state) {
  AtRest(state, AtHome, std::chrono::microseconds(1'000'000 / FramesPerSecond));
}
void LevelInfoOverHome(benchmark::State& state) { AtRest(state, UnderLevelInfo); }
void Level(benchmark::State& state) { AtRest(state, InALevel); }
void Changes(benchmark::State& state, Reach reach) { AtRest(state, reach, {}, true); }

BENCHMARK(Home)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
// Three seconds of frames, since each second of them sleeps for a second.
BENCHMARK(HomeSleepingBetweenFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LevelInfoOverHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Level)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(Changes, Home, AtHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Changes, LevelInfoOverHome, UnderLevelInfo)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(Changes, Level, InALevel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
