// Values that change over game time, alone or arranged on the time line of a sequence.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "engine/anim/easing.h"
#include "engine/geometry.h"
#include "engine/scene/handle.h"

namespace engine {

namespace detail {
class Track;
}

enum class LoopType { ThereAndBack, Restart };
inline constexpr int Endless = -1;

// A shared reference to a tween. A tween plays from the moment it is made, reads its start value once its
// delay is over, and dies when it completes, is killed or loses its target. Every operation on an empty
// reference or a dead tween does nothing. A routine can co_await its end.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::Track> track) : _track(std::move(track)) {}

  Tween Ease(Easing easing) const;
  Tween Delay(float seconds) const;
  // `count` passes in all, or Endless. Two passes there and back end where they began.
  Tween Loops(int count, LoopType type = LoopType::ThereAndBack) const;
  // Replaces the earlier callback. The tween already counts as finished when it runs.
  Tween OnComplete(std::function<void()> callback) const;
  Tween OnPause(std::function<void()> callback) const;

  void Play() const;
  void Pause() const;
  // Ends it where it is, without a callback.
  void Kill() const;
  // Jumps to the end and completes. An endless tween plays on.
  void Complete() const;

  // Refers to a tween, dead or alive.
  explicit operator bool() const { return _track != nullptr; }
  // Playing or paused.
  bool IsAlive() const;
  bool IsPlaying() const;
  bool operator==(const Tween&) const = default;

  bool await_ready() const { return !IsAlive(); }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}

 protected:
  friend class Sequence;
  std::shared_ptr<detail::Track> _track;
};

// A tween made of other tweens, which it takes over with their delays and loops. It dies with `owner`.
// Arrange the steps first, then chain the settings of Tween.
class Sequence : public Tween {
 public:
  explicit Sequence(const Object& owner);

  // After everything so far.
  Sequence Then(const Tween& step) const;
  // Together with the step added last by Then, Wait or Call.
  Sequence With(const Tween& step) const;
  Sequence At(float seconds, const Tween& step) const;
  Sequence Wait(float seconds) const;
  Sequence Call(std::function<void()> callback) const;
};

namespace Tweens {

// Calls `apply` with the eased progress from 0 to 1; `begin` runs once before, to read start values.
Tween Progress(const Object& target, float seconds, std::function<void(float)> apply,
               std::function<void()> begin = nullptr);
Tween Number(const Object& target, std::function<float()> get, std::function<void(float)> set, float to,
             float seconds);
Tween Point(const Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
            float seconds);

// The target has a living tween that is not a step of a sequence.
bool IsTweening(const Object& target);
void KillAllOf(const Object& target);
void KillWhere(const std::function<bool(const Object& target)>& matches);
// As KillWhere, and besides every step that targets a match inside a sequence that does not, at any depth.
void KillWhereAlsoInSequences(const std::function<bool(const Object& target)>& matches);

int Count();
// The tweens that are playing and will end by themselves.
int CountFinite();

// The frame loop's part.
void Advance(float seconds);

}  // namespace Tweens

}  // namespace engine
