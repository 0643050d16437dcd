// The operations on one tween or sequence.
#include "engine/anim/tween.h"

#include <algorithm>
#include <utility>

#include "engine/anim/track.h"
#include "engine/platform/log.h"
#include "engine/scene/task.h"

namespace engine {

bool Tween::IsAlive() const { return _track && _track->IsAlive(); }

bool Tween::IsPlaying() const { return IsAlive() && !_track->IsPaused; }

Tween Tween::Ease(Easing easing) const {
  if (IsAlive()) _track->Curve = easing;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (IsAlive()) _track->Delay = seconds;
  return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
  if (IsAlive()) {
    // Any negative count means endless, and 0 becomes one pass.
    _track->Passes = count < 0 ? Endless : std::max(count, 1);
    _track->Looping = type;
  }
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (IsAlive()) _track->Completed = std::move(callback);
  return *this;
}

Tween Tween::OnPause(std::function<void()> callback) const {
  if (IsAlive()) _track->Paused = std::move(callback);
  return *this;
}

void Tween::Play() const {
  if (IsAlive()) _track->IsPaused = false;
}

void Tween::Pause() const {
  if (!IsPlaying()) return;
  _track->IsPaused = true;
  // Called through a copy, because the callback may itself replace Paused.
  if (const auto paused = _track->Paused) Log::Guard("a tween's pause callback", paused);
}

// Only marks the track; the next Tweens::Advance removes it from the list.
void Tween::Kill() const {
  if (_track) _track->IsDead = true;
}

void Tween::Complete() const {
  if (!IsAlive() || _track->Passes == Endless) return;
  const auto track = _track;  // The callback may replace this very reference.
  // Seek does not report the end of a paused track, so the callback would be left out.
  track->IsPaused = false;
  track->PlayTo(track->TotalSeconds());
}

void Tween::await_suspend(std::coroutine_handle<> waiting) const {
  // The condition holds its own reference to the track. A kill or a lost target ends the wait just
  // as completion does.
  Until([tween = *this] { return !tween.IsAlive(); }).await_suspend(waiting);
}

Sequence::Sequence(const Object& owner) : Tween(detail::StartTrack(owner)) {}

Sequence Sequence::At(float seconds, const Tween& step) const {
  if (!IsAlive() || !step.IsAlive()) return *this;
  // Takes the step out of the frame loop's hands; from here on only the sequence moves it.
  step._track->IsStep = true;
  _track->Steps.push_back({seconds, step._track});
  // An endless step would keep the sequence from ever completing or looping.
  if (step._track->Passes == Endless) step._track->Passes = 1;
  // The step's length is read now, so its delay and loops must be set before it is added. A step
  // at 2 s with a delay of 0.5 and a pass of 1 s makes the sequence at least 3.5 s long.
  _track->PassSeconds = std::max(_track->PassSeconds, seconds + step._track->TotalSeconds());
  return *this;
}

Sequence Sequence::Then(const Tween& step) const {
  // Starts at the end of the longest step so far: after Then with 1 s and With with 2 s, the next
  // Then starts at 2.
  _track->LastStepStart = _track->PassSeconds;
  return With(step);
}

Sequence Sequence::With(const Tween& step) const { return At(_track->LastStepStart, step); }

Sequence Sequence::Wait(float seconds) const {
  // With after Wait starts together with the wait, and Then after its end: with 2 s so far,
  // Wait(1) puts them at 2 and 3.
  _track->LastStepStart = _track->PassSeconds;
  _track->PassSeconds += seconds;
  return *this;
}

Sequence Sequence::Call(std::function<void()> callback) const {
  if (!IsAlive()) return *this;
  // An empty sequence has no length, so it completes as soon as its start is reached. The callback
  // runs on each forward pass, and not on the way back.
  return Then(Sequence(*_track->Target).OnComplete(std::move(callback)));
}

}  // namespace engine
