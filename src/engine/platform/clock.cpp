/*
 * Advances the run's time in Tick, while the time getters only read what it stored, so their
 * answers hold until the next Tick. Calendar time is real time added to one reading of the system
 * clock, so later changes to that clock do not show.
 */
#include "engine/platform/clock.h"

#include <algorithm>
#include <chrono>

#include "engine/scene/per_run.h"

namespace engine::Clock {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct ClockState {
  double Time = 0;
  double RealTime = 0;
  float Delta = 0;
  std::int64_t Frames = 0;
  int TargetFrameRate = 60;
  Ticks Start = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
};

}  // namespace

double Time() { return PerRun<ClockState>().Time; }
float DeltaTime() { return PerRun<ClockState>().Delta; }
std::int64_t FrameCount() { return PerRun<ClockState>().Frames; }
double RealTime() { return PerRun<ClockState>().RealTime; }

std::int64_t CalendarTicks() {
  const ClockState& clock = PerRun<ClockState>();
  return (clock.Start + std::chrono::round<Ticks>(std::chrono::duration<double>(clock.RealTime))).count();
}

int TargetFrameRate() { return PerRun<ClockState>().TargetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) {
  // Zero and negative rates become 1.
  PerRun<ClockState>().TargetFrameRate = std::max(framesPerSecond, 1);
}

void Tick(double elapsed) {
  ClockState& clock = PerRun<ClockState>();
  // After a stall of 0.25 s, Time and Delta advance by 0.1 but RealTime by 0.25.
  const double step = std::min<double>(elapsed, LongestStep);
  clock.Delta = static_cast<float>(step);
  clock.Time += step;
  clock.RealTime += elapsed;
  ++clock.Frames;
}

}  // namespace engine::Clock
