// The state behind a Tween: one changing value, or a time line of other tracks.
#pragma once

#include <vector>

#include "engine/anim/tween.h"

namespace engine::detail {

class Track {
 public:
  struct Step {
    float Start;
    std::shared_ptr<Track> Inner;
  };

  explicit Track(const Object& target) : Target(target) {}

  bool IsAlive() const { return !IsDead && Target; }
  // With the delay and all passes; infinite for an endless one.
  float TotalSeconds() const;
  // Shows the state `time` seconds after it was made, and answers whether that is its end.
  bool Seek(float time);
  // Seeks, and completes at the end.
  void PlayTo(float time);

  Handle<const Object> Target;
  float PassSeconds = 0;
  float Delay = 0;
  int Passes = 1;
  LoopType Looping = LoopType::ThereAndBack;
  Easing Curve = Easing::Unset;
  std::function<void()> Begin, Completed, Paused;
  std::function<void(float)> Apply;
  std::vector<Step> Steps;
  float LastStepStart = 0;

  float Elapsed = 0;
  bool IsDead = false;
  bool IsPaused = false;
  bool IsStep = false;

 private:
  void ShowPass(int pass, float time);
  void PlaySteps(float time, bool backward);
  void Rewind();

  bool _hasBegun = false;
  bool _hasEnded = false;
  int _pass = 0;
};

// Adds a track to those that the frame loop advances.
std::shared_ptr<Track> StartTrack(const Object& target);

}  // namespace engine::detail
