// All the tweens of the run.
#include <algorithm>

#include "engine/anim/track.h"
#include "engine/platform/log.h"
#include "engine/scene/per_run.h"

namespace engine {
namespace {

using detail::Track;

// Holds steps too, but only until the next sweep; after that their sequence alone keeps them.
struct Running {
  std::vector<std::shared_ptr<Track>> Tracks;
};

bool StandsAlone(const std::shared_ptr<Track>& track) { return track->IsAlive() && !track->IsStep; }

template <class T>
Tween Blend(const Object& target, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
  // Shared by both lambdas: `begin` fills it in once the delay is over, and each later step reads
  // it.
  const auto from = std::make_shared<T>();
  return Tweens::Progress(
      target, seconds,
      [from, to, set = std::move(set)](float t) { set(t == 1 ? to : *from + (to - *from) * t); },
      [from, get = std::move(get)] { *from = get(); });
}

void KillMatching(Track& track, const std::function<bool(const Object& target)>& matches) {
  if (!track.IsAlive()) return;
  if (matches(*track.Target)) {
    // The steps of a dead sequence no longer play, so they need no search of their own. A step
    // killed alone leaves a gap, and its sequence keeps its length.
    track.IsDead = true;
    return;
  }
  for (const Track::Step& step : track.Steps) KillMatching(*step.Inner, matches);
}

}  // namespace

std::shared_ptr<Track> detail::StartTrack(const Object& target) {
  // The list keeps one reference and the caller gets another, which the sweep in Advance relies
  // on.
  return PerRun<Running>().Tracks.emplace_back(std::make_shared<Track>(target));
}

Tween Tweens::Progress(const Object& target, float seconds, std::function<void(float)> apply,
                       std::function<void()> begin) {
  auto track = detail::StartTrack(target);
  // A negative length counts as none, and the tween then ends on its first advance after the
  // delay.
  track->PassSeconds = std::max(seconds, 0.f);
  track->Apply = std::move(apply);
  track->Begin = std::move(begin);
  return Tween(std::move(track));
}

Tween Tweens::Number(const Object& target, std::function<float()> get, std::function<void(float)> set,
                     float to, float seconds) {
  return Blend(target, std::move(get), std::move(set), to, seconds);
}

Tween Tweens::Point(const Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                    float seconds) {
  return Blend(target, std::move(get), std::move(set), to, seconds);
}

// A paused tween counts as well.
bool Tweens::IsTweening(const Object& target) {
  return std::ranges::any_of(PerRun<Running>().Tracks, [&](const auto& track) {
    return track->Target.Get() == &target && StandsAlone(track);
  });
}

// Leaves alone the steps that target this object within a sequence owned by another.
void Tweens::KillAllOf(const Object& target) {
  KillWhere([&](const Object& candidate) { return &candidate == &target; });
}

void Tweens::KillWhere(const std::function<bool(const Object& target)>& matches) {
  // Marks without erasing, so this can be called from a tween's callback while Advance walks the
  // list.
  for (const auto& track : PerRun<Running>().Tracks)
    if (StandsAlone(track) && matches(*track->Target)) track->IsDead = true;
}

void Tweens::KillWhereAlsoInSequences(const std::function<bool(const Object& target)>& matches) {
  for (const auto& track : PerRun<Running>().Tracks)
    if (StandsAlone(track)) KillMatching(*track, matches);
}

int Tweens::Count() { return std::ranges::count_if(PerRun<Running>().Tracks, StandsAlone); }

int Tweens::CountFinite() {
  return std::ranges::count_if(PerRun<Running>().Tracks, [](const auto& track) {
    // Paused and endless tweens are left out, because waiting for this count to reach 0 would
    // otherwise never end.
    return StandsAlone(track) && !track->IsPaused && track->Passes != Endless;
  });
}

void Tweens::Advance(float seconds) {
  // The list is walked by index because a callback may add tweens and move its storage; erasing
  // waits until the walk is over.
  auto& tracks = PerRun<Running>().Tracks;
  // Tweens that the callbacks start begin in the next frame.
  for (size_t i = 0, count = tracks.size(); i < count; ++i) {
    if (!StandsAlone(tracks[i]) || tracks[i]->IsPaused) continue;
    // Refers to the track itself and not to its place in the list, which may move during PlayTo.
    Track& track = *tracks[i];
    try {
      track.PlayTo(track.Elapsed + seconds);
    } catch (...) {
      Log::CurrentException("a tween");
      // Otherwise the same tween could throw again in each frame.
      track.IsDead = true;
    }
  }
  // A paused tween that nobody refers to can never play again.
  std::erase_if(tracks, [](const auto& track) {
    // A use count of 1 means that the list holds the last reference. Steps leave the list here as
    // well, and live on in their sequence.
    return !StandsAlone(track) || (track->IsPaused && track.use_count() == 1);
  });
}

}  // namespace engine
