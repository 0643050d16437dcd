// The game's logic frame by frame, without drawing: from Home through the busiest 7x7 level to its end and
// back Home, as a returning player. Each round plays in a fresh folder under TMPDIR, whose file system
// decides what the disk syncs of the saved record cost: TMPDIR=/dev/shm sets them aside.
#include <stdexcept>

#include "autoplay.h"
#include "frame_record.h"
#include "playtest/driver.h"

namespace {

// The simple player's seeds are tried in turn until one wins the level.
constexpr std::uint64_t SeedsToTry = 20;

struct Round {
  bench::FrameRecord Frames;
  bench::FrameRecord FramesOnCore{true};
  double RealSeconds = 0;
  bool Won = false;
  int Swipes = 0;
};

Round PlayRound(std::uint64_t seed) {
  const int level = bench::BusiestLevel();
  playtest::Driver driver({}, playtest::ReturningPlayer(level));
  driver.Settle();
  bench::Autoplay autoplay(level, seed);
  Round round;
  const auto start = bench::FrameRecord::Clock::now();
  while (autoplay.BeforeFrame()) {
    round.Frames.Begin();
    round.FramesOnCore.Begin();
    driver.App().Step();
    round.FramesOnCore.End();
    round.Frames.End();
  }
  round.RealSeconds = std::chrono::duration<double>(bench::FrameRecord::Clock::now() - start).count();
  round.Won = autoplay.Won();
  round.Swipes = autoplay.Swipes();
  return round;
}

std::uint64_t WinningSeed() {
  static const std::uint64_t seed = [] {
    for (std::uint64_t seed = 1; seed <= SeedsToTry; ++seed)
      if (PlayRound(seed).Won) return seed;
    throw std::runtime_error("the simple player wins the level with none of the seeds tried");
  }();
  return seed;
}

void LevelFromHomeAndBack(benchmark::State& state) {
  bench::FrameRecord frames, framesOnCore;
  double realSeconds = 0;
  int swipes = 0;
  const std::uint64_t seed = WinningSeed();
  for (auto _ : state) {
    Round round = PlayRound(seed);
    for (double frame : round.Frames.Milliseconds()) frames.Add(frame);
    for (double frame : round.FramesOnCore.Milliseconds()) framesOnCore.Add(frame);
    realSeconds += round.RealSeconds;
    swipes += round.Swipes;
  }
  frames.Report(state);
  framesOnCore.Report(state, "on_core_");
  state.counters["level"] = bench::BusiestLevel();
  state.counters["seed"] = static_cast<double>(seed);
  state.counters["swipes"] = swipes;
  // Game time over the real time that the frames took, the autoplay's choices included.
  state.counters["times_real_time"] =
      static_cast<double>(frames.Count()) * engine::Application::FixedStep / realSeconds;
}
BENCHMARK(LevelFromHomeAndBack)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
