/*
 * Sets up a run from its settings, drives its frames and takes it down again. Run and Step share
 * RunFrame, which moves game time on and then runs one frame's work in a fixed order; Run adds
 * window events, drawing and waiting. Pausing stops that work but not the loop, so the window is
 * still polled. Quit and Fail merely leave an exit code in the per-run state, which Run looks at
 * between frames, so the frame under way is finished first.
 */
#include "engine/application.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/anim/tween.h"
#include "engine/audio/audio_output.h"
#include "engine/canvas/draw_scene.h"
#include "engine/canvas/pointer.h"
#include "engine/platform/clock.h"
#include "engine/platform/folders.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/atlas.h"
#include "engine/render/atlas_page.h"
#include "engine/render/image_file.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/per_run.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Per-run state rather than a member, because Quit and ExitCode are static. Empty means that the
// run goes on; 0 is a real exit code.
struct ExitRequest {
  std::optional<int> Code;
};

}  // namespace

struct Application::Parts {
  std::optional<engine::Window> Window;
  bool IsPaused = false;
};

Application::Application(const AppSettings& settings) : _parts(std::make_unique<Parts>()) {
  PerRun<Screen>() = {settings.Width, settings.Height};
  if (settings.HasWindow) _parts->Window.emplace(settings.Title);
  if (!settings.WritableFolder.empty()) Folders::SetWritable(settings.WritableFolder);
  if (!settings.DataFolder.empty()) Folders::SetData(settings.DataFolder);
  if (settings.Seed) {
    Random::Seed(*settings.Seed);
  } else {
    Random::SeedFromEntropy();
  }
  if (settings.HasWindow) AudioOutput::OpenDevice();
}

Application::~Application() {
  // Pause hooks need a living scene, so this comes first. The window in _parts goes only after
  // this body, and so after EndRun.
  SetPaused(true);
  Routines::StopAll();
  Scene::DestroyAll();
  EndRun();
}

int Application::Run() {
  using RealClock = std::chrono::steady_clock;
  auto previous = RealClock::now(), deadline = previous;
  while (!ExitCode()) {
    const auto start = RealClock::now();
    if (_parts->Window) FollowWindow();
    RunFrame(std::chrono::duration<double>(start - previous).count());
    if (!IsPaused()) ShowFrame();
    // Moves on during a pause too, so the first frame afterwards does not receive the whole pause
    // as its elapsed time.
    previous = start;
    // Counted from the last deadline, so that oversleeping does not add up and cost a frame now and then.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Clock::TargetFrameRate();
    // A late frame moves the deadline to now instead of leaving a debt of rushed frames. At 60
    // frames a second, 40 ms of work after a deadline at 0 gives max(16.7, 40) = 40, and the next
    // frame is due at 56.7.
    deadline = std::max(deadline + period, RealClock::now());
    std::this_thread::sleep_until(deadline);
  }
  return *ExitCode();
}

void Application::Step(int frames) {
  // An exit code does not end this loop, and paused frames count although they do nothing.
  for (int i = 0; i < frames; ++i) RunFrame(FixedStep);
}

// Rounds to the nearest frame, so a quotient just under a whole number loses none: 0.1 s is 6
// frames, 0.02 s (1.2 frames) is 1.
void Application::StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / FixedStep))); }

void Application::SavePicture(const std::string& path) { ImageFile::SavePng(TakePicture(), path); }

void Application::SetIcon(const Sprite& sprite) {
  if (!_parts->Window) return;
  _parts->Window->SetIcon(ImageFile(sprite.Page->Path).Cut(sprite.Page->Cutouts.at(sprite.Cutout).Area));
}

void Application::ShowFrame() {
  if (auto& window = _parts->Window) window->Show(DrawScene(window->View()));
}

void Application::FollowWindow() {
  Window& window = *_parts->Window;
  // Read before polling, so that only a change of visibility touches the pause. One set by the
  // program stays while the window remains visible.
  const bool wasHidden = window.IsHidden();
  window.PollEvents();
  if (window.IsHidden() != wasHidden) SetPaused(window.IsHidden());
  if (window.WantsToClose()) Quit();
}

void Application::RunFrame(double elapsed) {
  if (IsPaused()) return;
  // First, because the sound and the tweens below read their step back from the clock.
  Clock::Tick(elapsed);
  AudioOutput::Advance(Clock::DeltaTime());
  Input::BeginFrame();
  MainThread::RunPosted();
  DispatchPointer();
  Scene::RunFrameHooks();
  Routines::ResumeDue();
  Routines::ResumeYielded();
  Tweens::Advance(Clock::DeltaTime());
  Scene::RunLateHooks();
  Scene::DestroyDoomed();
}

void Application::SetPaused(bool paused) {
  // The new state is stored before the hooks run, so IsPaused already answers it there. Repeating
  // a state runs no hooks.
  if (std::exchange(_parts->IsPaused, paused) == paused) return;
  AudioOutput::SetPaused(paused);
  Scene::RunPauseHooks(paused);
}

bool Application::IsPaused() const { return _parts->IsPaused; }

bool Application::IsAtRest() const {
  return Routines::CountTimed() == 0 && Tweens::CountFinite() == 0 && !MainThread::IsWorkPending() &&
         !Input::HasQueuedEvents();
}

void Application::Quit(int exitCode) {
  auto& code = PerRun<ExitRequest>().Code;
  // The first code wins: closing the window after Fail still answers 1.
  if (!code) code = exitCode;
}

void Application::Fail(const std::string& message) {
  Log::Error(message);
  Quit(1);
}

std::optional<int> Application::ExitCode() { return PerRun<ExitRequest>().Code; }

}  // namespace engine
