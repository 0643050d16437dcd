/*
 * Computes what a track shows at a given time, by applying eased progress or by seeking its steps.
 * PlayTo is for a track on its own and ends its life at the end; Seek also serves a sequence,
 * which drives its steps through it and keeps them alive for further passes.
 */
#include "engine/anim/track.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/log.h"

namespace engine::detail {
namespace {

// Sums of frame times fall a hair short of round durations.
constexpr float TimeTolerance = 1e-4f;

}  // namespace

float Track::TotalSeconds() const { return Passes == Endless ? INFINITY : Delay + PassSeconds * Passes; }

void Track::PlayTo(float time) {
  Elapsed = time;
  if (!Seek(time)) return;
  // Dead before the callback runs, so the callback already finds the tween finished.
  IsDead = true;
  if (const auto completed = std::exchange(Completed, nullptr)) Log::Guard("a tween's callback", completed);
}

bool Track::Seek(float time) {
  if (time + TimeTolerance < Delay) return false;
  // Runs once in a track's life, so later passes reuse the first start value.
  if (!std::exchange(_hasBegun, true) && Begin) Begin();

  const bool isOver = time + TimeTolerance >= TotalSeconds();
  time = std::max(time - Delay, 0.f);
  // With passes of 2 s and a delay of 1 s, time 4.5 lies 1.5 s into pass 1.
  const int pass = isOver ? Passes - 1 : PassSeconds > 0 ? static_cast<int>(time / PassSeconds) : 0;
  if (pass != _pass) {
    // Finishes the pass being left, so that steps between the last frame and its end still play
    // and call back.
    if (pass > _pass) ShowPass(_pass, PassSeconds);
    if (Looping == LoopType::Restart || pass % 2 == 0) Rewind();
    _pass = pass;
  }
  ShowPass(pass, isOver ? PassSeconds : time - pass * PassSeconds);
  // A step's callback may have killed or paused this track, which then must not complete.
  return isOver && !IsDead && !IsPaused;
}

void Track::ShowPass(int pass, float time) {
  const bool backward = Looping == LoopType::ThereAndBack && pass % 2 == 1;
  if (backward) time = PassSeconds - time;
  if (Apply) {
    // A pass of no length jumps straight to its end: 1 going forward, 0 going back.
    Apply(Ease(Curve, PassSeconds > 0 ? time / PassSeconds : !backward));
  } else {
    PlaySteps(time, backward);
  }
}

void Track::PlaySteps(float time, bool backward) {
  // By index, and testing anew each time: a step's callback may pause, kill or extend this sequence.
  for (size_t i = 0; i < Steps.size() && IsAlive() && !IsPaused; ++i) {
    // A copy, because a callback may add steps and move the list's storage.
    const Step step = Steps[backward ? Steps.size() - 1 - i : i];
    Track& inner = *step.Inner;
    if (!inner.IsAlive()) continue;
    if (backward) {
      if (inner._hasBegun && time < step.Start + inner.TotalSeconds())
        inner.Seek(std::max(time - step.Start, inner.Delay));
    } else if (!inner._hasEnded && inner.Seek(time - step.Start)) {
      inner._hasEnded = true;
      // Copied, not taken out as in PlayTo, since the next forward pass calls it again.
      if (const auto completed = inner.Completed) Log::Guard("a sequence's callback", completed);
    }
  }
}

void Track::Rewind() {
  for (const Step& step : Steps) {
    step.Inner->_hasEnded = false;
    step.Inner->_pass = 0;
    step.Inner->Rewind();
  }
}

}  // namespace engine::detail
