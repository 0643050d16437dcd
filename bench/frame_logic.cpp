// The game's logic frame by frame, without drawing: from Home through the busiest 7x7 level to its end and
// back Home, as a returning player. Each round plays in a fresh folder under TMPDIR, whose file system
// decides what the disk syncs of the saved record cost: TMPDIR=/dev/shm sets them aside.
#include <string>
#include <vector>

#include "autoplay.h"
#include "frame_record.h"
#include "playtest/driver.h"

namespace {

// The simple player's seeds are tried in turn until one wins the level, whose win screen is then part of
// the round. When a change of balance lets none of them win, the first one plays its round to the loss.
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

std::uint64_t SeedToPlay() {
  static const std::uint64_t seed = [] {
    for (std::uint64_t seed = 1; seed <= SeedsToTry; ++seed)
      if (PlayRound(seed).Won) return seed;
    return std::uint64_t{1};
  }();
  return seed;
}

void LevelFromHomeAndBack(benchmark::State& state) {
  bench::FrameRecord frames, framesOnCore;
  double realSeconds = 0;
  int swipes = 0;
  bool won = false;
  const std::uint64_t seed = SeedToPlay();
  for (auto _ : state) {
    Round round = PlayRound(seed);
    won = round.Won;
    for (double frame : round.Frames.Milliseconds()) frames.Add(frame);
    for (double frame : round.FramesOnCore.Milliseconds()) framesOnCore.Add(frame);
    realSeconds += round.RealSeconds;
    swipes += round.Swipes;
  }
  frames.Report(state);
  framesOnCore.Report(state, "on_core_");
  state.counters["level"] = bench::BusiestLevel();
  state.counters["seed"] = static_cast<double>(seed);
  state.counters["won"] = won;
  state.counters["swipes"] = swipes;
  // Game time over the real time that the frames took, the autoplay's choices included.
  state.counters["times_real_time"] =
      static_cast<double>(frames.Count()) * engine::Application::FixedStep / realSeconds;
}
// Round after round in one game, without drawing: the memory that the logic holds should stay flat.
void ManyRoundsInOneGame(benchmark::State& state) {
  const auto rounds = static_cast<int>(state.range(0));
  const int level = bench::BusiestLevel();
  std::vector<double> residentAfterRound;
  int wins = 0;
  for (auto _ : state) {
    playtest::Driver driver({}, playtest::ReturningPlayer(level));
    driver.Settle();
    for (int round = 0; round < rounds; ++round) {
      bench::Autoplay autoplay(level, static_cast<std::uint64_t>(round) + 1);
      while (autoplay.BeforeFrame()) driver.App().Step();
      wins += autoplay.Won() ? 1 : 0;
      residentAfterRound.push_back(bench::ResidentMegabytes());
    }
  }
  for (const std::size_t round : {std::size_t{1}, residentAfterRound.size() / 2, residentAfterRound.size()})
    state.counters["resident_after_round_" + std::to_string(round) + "_MB"] =
        residentAfterRound.at(round - 1);
  state.counters["wins"] = wins;
  state.counters["peak_MB"] = bench::PeakMegabytes();
}
BENCHMARK(ManyRoundsInOneGame)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(200);

BENCHMARK(LevelFromHomeAndBack)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
