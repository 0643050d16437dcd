#include "engine/application.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "engine/anim/tween.h"
#include "engine/platform/clock.h"
#include "engine/platform/folders.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/per_run.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct ExitRequest {
  std::optional<int> Code;
};

}  // namespace

struct Application::Parts {
  bool IsPaused = false;
};

Application::Application(const AppSettings& settings) : _parts(std::make_unique<Parts>()) {
  PerRun<Screen>() = {settings.Width, settings.Height};
  if (!settings.WritableFolder.empty()) Folders::SetWritable(settings.WritableFolder);
  if (!settings.DataFolder.empty()) Folders::SetData(settings.DataFolder);
  if (settings.Seed) {
    Random::Seed(*settings.Seed);
  } else {
    Random::SeedFromEntropy();
  }
}

Application::~Application() {
  SetPaused(true);
  Routines::StopAll();
  Scene::DestroyAll();
  EndRun();
}

int Application::Run() {
  using RealClock = std::chrono::steady_clock;
  auto previous = RealClock::now();
  while (!ExitCode()) {
    const auto start = RealClock::now();
    RunFrame(std::chrono::duration<double>(start - previous).count());
    previous = start;
    std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / Clock::TargetFrameRate()));
  }
  return *ExitCode();
}

void Application::Step(int frames) {
  for (int i = 0; i < frames; ++i) RunFrame(FixedStep);
}

void Application::StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds / FixedStep))); }

void Application::RunFrame(double elapsed) {
  if (IsPaused()) return;
  Clock::Tick(elapsed);
  Input::BeginFrame();
  MainThread::RunPosted();
  Scene::RunFrameHooks();
  Routines::ResumeDue();
  Routines::ResumeYielded();
  Tweens::Advance(Clock::DeltaTime());
  Scene::RunLateHooks();
  Scene::DestroyDoomed();
}

void Application::SetPaused(bool paused) {
  if (std::exchange(_parts->IsPaused, paused) != paused) Scene::RunPauseHooks(paused);
}

bool Application::IsPaused() const { return _parts->IsPaused; }

bool Application::IsAtRest() const {
  return Routines::CountTimed() == 0 && Tweens::CountFinite() == 0 && !MainThread::IsWorkPending() &&
         !Input::HasQueuedEvents();
}

void Application::Quit(int exitCode) {
  auto& code = PerRun<ExitRequest>().Code;
  if (!code) code = exitCode;
}

void Application::Fail(const std::string& message) {
  Log::Error(message);
  Quit(1);
}

std::optional<int> Application::ExitCode() { return PerRun<ExitRequest>().Code; }

}  // namespace engine
