// What drawing a screen at rest costs in software, frame after frame, as a window without a graphics card
// draws it: Home, the level-info popup over Home and a level, each redrawn only where it changed. The time
// is the whole process's on the cores, helper threads and all, so that it reads as a share of a core at 60
// frames a second. `HomeSleepingBetweenFrames` sleeps a frame's period before each frame, as the game does,
// so that its drawing finds the caches as the game's does.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/canvas/draw_scene.h"
#include "engine/render/changed_area.h"
#include "playtest/driver.h"

namespace {

constexpr int Width = 540, Height = 960;
constexpr int FramesPerSecond = 60;

double ProcessMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void AtRest(benchmark::State& state, const std::function<void(playtest::Driver&)>& reach,
            std::chrono::microseconds between = {}) {
  playtest::Driver driver({}, playtest::ReturningPlayer(12));
  driver.Settle();
  reach(driver);
  engine::PartialRasteriser rasteriser;
  engine::Bitmap target(Width, Height);
  double drawing = 0, pixels = 0;
  const auto draw = [&] {
    std::this_thread::sleep_for(between);
    const double start = ProcessMilliseconds();
    for (const engine::PixelRect& area :
         rasteriser.Draw(engine::DrawScene({0, 0, Width, Height}), engine::PixelTarget::Of(target)))
      pixels += static_cast<double>(area.Width) * area.Height;
    drawing += ProcessMilliseconds() - start;
  };
  driver.WatchFrames(draw);
  // The still layers are kept drawn from the tenth steady frame on.
  driver.Frames(FramesPerSecond);
  drawing = pixels = 0;
  int frames = 0;
  for (auto _ : state) {
    const double start = ProcessMilliseconds();
    driver.Frames(FramesPerSecond);
    frames += FramesPerSecond;
    state.SetIterationTime((ProcessMilliseconds() - start) / 1e3);
  }
  state.counters["drawing_ms"] = drawing / frames;
  state.counters["drawing_share_percent"] = drawing / frames * FramesPerSecond / 10;
  state.counters["redrawn_pixels"] = pixels / frames;
}

void Home(benchmark::State& state) {
  AtRest(state, [](playtest::Driver&) {});
}
void HomeSleepingBetweenFrames(benchmark::State& state) {
  AtRest(
      state, [](playtest::Driver&) {}, std::chrono::microseconds(1'000'000 / FramesPerSecond));
}
void LevelInfoOverHome(benchmark::State& state) {
  AtRest(state, [](playtest::Driver& driver) {
    driver.Press("Home/Start/Play");
    driver.Settle();
  });
}
void Level(benchmark::State& state) {
  AtRest(state, [](playtest::Driver& driver) {
    driver.Play(12);
    driver.Settle();
  });
}
BENCHMARK(Home)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
// Three seconds of frames, since each second of them sleeps for a second.
BENCHMARK(HomeSleepingBetweenFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LevelInfoOverHome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(Level)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
