// Whole frames, logic and drawing and showing them in a 540x960 window, from Home through the busiest 7x7
// level to its end and back, again and again; and the memory that the game holds meanwhile. It needs a
// display: run it under Xvfb, or with SDL_VIDEODRIVER=dummy for the memory alone.
#include <string>
#include <vector>

#include "autoplay.h"
#include "data/user/user_record_file.h"
#include "engine/application.h"
#include "engine/platform/temp_folder.h"
#include "frame_record.h"
#include "scene/game_scene.h"

namespace {

void WholeFrames(benchmark::State& state) {
  const auto rounds = static_cast<int>(state.range(0));
  const int level = bench::BusiestLevel();
  bench::FrameRecord frames, framesOnCore{true};
  std::vector<double> residentAfterRound;
  int wins = 0;
  for (auto _ : state) {
    engine::TempFolder folder;
    scene::GameOptions options;
    options.App.HasWindow = true;
    options.App.WritableFolder = folder.Path();
    engine::Application app(options.App);
    Core::UserRecordFile::Save(playtest::ReturningPlayer(level));
    scene::BuildGame(options);

    for (int round = 0; round < rounds; ++round) {
      bench::Autoplay autoplay(level, static_cast<std::uint64_t>(round) + 1);
      for (bool isOn = true; isOn;) {
        isOn = autoplay.BeforeFrame();
        if (autoplay.Started()) {
          frames.Begin();
          framesOnCore.Begin();
        }
        app.Step();
        app.ShowFrame();
        if (autoplay.Started()) {
          framesOnCore.End();
          frames.End();
        }
      }
      wins += autoplay.Won() ? 1 : 0;
      residentAfterRound.push_back(bench::ResidentMegabytes());
    }
  }
  // Flat memory holds about as much after the last round as after the first and the middle one.
  for (const std::size_t round :
       {std::size_t{1}, std::max<std::size_t>(1, residentAfterRound.size() / 2), residentAfterRound.size()})
    state.counters["resident_after_round_" + std::to_string(round) + "_MB"] =
        residentAfterRound.at(round - 1);
  frames.Report(state);
  // The main thread's part; a renderer in software draws on threads of its own as well.
  framesOnCore.Report(state, "main_thread_");
  state.counters["level"] = level;
  state.counters["wins"] = wins;
  state.counters["peak_MB"] = bench::PeakMegabytes();
}
BENCHMARK(WholeFrames)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(1)->Arg(20);

}  // namespace
