/*
 * Keeps a clip's schedule in game time and passes changes on to the mixer while the clip is
 * playing by that schedule. Without a mixer the schedule runs just the same.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"
#include "engine/platform/clock.h"
#include "engine/scene/node.h"

namespace engine {

void Voice::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.f, 1.f);
  if (Mixer* mixer = MixerIfPlaying()) mixer->SetGain(_playback, Gain());
}

Tween Voice::FadeTo(float volume, float seconds) {
  return Tweens::Number(
      *this, [this] { return _volume; }, [this](float value) { SetVolume(value); }, volume, seconds);
}

// Settles first whether the voice still plays, so looping cannot revive a sound that is over. With
// passes of 2 s, an _endTime of 10 and the time at 15, the end moves by 3 passes to 16.
void Voice::SetLooping(bool isLooping) {
  _isStarted = IsPlaying();
  // The pass that is under way becomes the last.
  if (_isStarted && Clock::Time() >= _endTime)
    _endTime += (std::floor((Clock::Time() - _endTime) / _passSeconds) + 1) * _passSeconds;
  _isLooping = isLooping;
  if (Mixer* mixer = MixerIfPlaying()) mixer->SetLooping(_playback, isLooping);
}

void Voice::Play() {
  Stop();
  if (!Clip) return;
  // The floor keeps the division below away from zero.
  const float pitch = std::max(Pitch, 0.01f);
  Mixer* mixer = AudioOutput::CurrentMixer();
  _playback = mixer ? mixer->Start(Clip->Samples(), pitch, Gain(), _isLooping) : 0;
  _passSeconds = Clip->Seconds() / pitch;
  _endTime = Clock::Time() + _passSeconds;
  _isStarted = true;
}

void Voice::Stop() {
  // Must come before _isStarted is cleared, or MixerIfPlaying would answer null and the sound
  // would play on.
  if (Mixer* mixer = MixerIfPlaying()) mixer->Stop(_playback);
  _isStarted = false;
}

bool Voice::IsPlaying() const { return _isStarted && (_isLooping || Clock::Time() < _endTime); }

// The device runs a little behind game time. A sound that is over for the game is left to ring out.
Mixer* Voice::MixerIfPlaying() const { return IsPlaying() ? AudioOutput::CurrentMixer() : nullptr; }

// Falls with distance: a MinDistance of 1 at distance 4 gives a quarter of the volume. It is
// worked out only in Play and SetVolume, so moving the node alone changes nothing.
float Voice::Gain() const {
  const float distance = glm::length(Node().WorldPosition());
  return distance > MinDistance ? _volume * MinDistance / distance : _volume;
}

}  // namespace engine
