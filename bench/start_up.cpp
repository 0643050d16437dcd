// From the start of the process to Home, for a returning player with no server, in the game's own frame loop
// and window. Needs a display: run it under Xvfb, or with SDL_VIDEODRIVER=dummy.
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "core/game_director.h"
#include "data/user/user_record_file.h"
#include "engine/application.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "frame_record.h"
#include "playtest/driver.h"
#include "scene/game_scene.h"
#include "ui/gui_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds since this process started, from the kernel's count of clock ticks since boot.
double SecondsSinceProcessStart() {
  std::ifstream statFile("/proc/self/stat");
  const std::string stat{std::istreambuf_iterator<char>(statFile), {}};
  // The fields after the command's name, which is in brackets; the start is the 20th of them.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int i = 0; i < 20; ++i) fields >> field;
  const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  double uptime = 0;
  std::ifstream("/proc/uptime") >> uptime;
  return uptime - started;
}

// Ends the frame loop in the first frame that shows Home, ready for the player.
class HomeWatch : public engine::Component {
 public:
  std::optional<Clock::time_point> ShownAt;
  // From one frame's hooks to the next frame's, drawing included.
  bench::FrameRecord Frames;

 protected:
  void OnFrame() override {
    if (!ShownAt) {
      if (_hasBegun) Frames.End();
      Frames.Begin();
      _hasBegun = true;
    }
    const Core::GUIManager* gui = playtest::Driver::Gui();
    if (ShownAt || !gui || !gui->IsGUIReady() || !gui->HasState()) return;
    if (Core::GUIManager::State().CurrentView != Core::ViewType::Home) return;
    if (Core::GameDirector::Instance().GameState() == Core::GameState::Loading) return;
    ShownAt = Clock::now();
    engine::Application::Quit();
  }

 private:
  bool _hasBegun = false;
};

// The time from the application's start to Home, in a folder that a returning player has played in.
double SecondsToHome(const std::string& folder, bench::FrameRecord& frames) {
  const auto start = Clock::now();
  scene::GameOptions options;
  options.App.HasWindow = true;
  options.App.WritableFolder = folder;
  engine::Application app(options.App);
  if (!Core::UserRecordFile::Peek()) Core::UserRecordFile::Save(playtest::ReturningPlayer(12));
  scene::BuildGame(options);
  HomeWatch& watch = engine::Scene::Root().AddChild("HomeWatch").Add<HomeWatch>();
  app.Run();
  for (const double frame : watch.Frames.Milliseconds()) frames.Add(frame);
  return std::chrono::duration<double>(*watch.ShownAt - start).count();
}

void StartToHome(benchmark::State& state) {
  // What the process did before its first application: loading libraries, starting the benchmark.
  const double beforeApplication = SecondsSinceProcessStart();
  engine::TempFolder folder;
  double first = 0, total = 0;
  bench::FrameRecord frames;
  for (auto _ : state) {
    const double seconds = SecondsToHome(folder.Path(), frames);
    if (first == 0) first = seconds;
    total += seconds;
  }
  frames.Report(state, "home_");
  state.counters["process_start_s"] = beforeApplication;
  state.counters["first_to_home_s"] = first;
  state.counters["mean_to_home_s"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(StartToHome)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
