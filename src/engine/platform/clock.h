// The time of the run, in seconds. Game time stands still within a frame and while the application is paused.
#pragma once

#include <cstdint>

namespace engine::Clock {

// No frame advances the game by more, however long the process stalled.
inline constexpr float LongestStep = 0.1f;

double Time();
float DeltaTime();
std::int64_t FrameCount();
// Time since the start, stalls included. On a fixed step it follows the frames, so that a run repeats.
double RealTime();
// The calendar's time since 1970, in units of 100 ns. On a fixed step it follows the frames too.
std::int64_t CalendarTicks();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// The frame loop's part: begins a frame, `elapsed` real seconds after the last.
void Tick(double elapsed);

}  // namespace engine::Clock
