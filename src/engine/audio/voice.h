// Plays one clip at a time. It keeps game time, so the game behaves alike with and without a sound device.
#pragma once

#include "engine/anim/tween.h"
#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace engine {

class Mixer;

class Voice : public Component {
 public:
  // These take effect at the next Play.
  ClipRef Clip;
  // A factor on the speed; above 0.
  float Pitch = 1;
  // Farther than this from the world's origin, where the listener is, the sound grows fainter.
  float MinDistance = 1;
  // A voice stands still while it plays, so no level bends its pitch.
  float DopplerLevel = 1;

  float Volume() const { return _volume; }
  void SetVolume(float volume);
  Tween FadeTo(float volume, float seconds);
  bool IsLooping() const { return _isLooping; }
  void SetLooping(bool isLooping);

  // From the start. Without a clip it only stops.
  void Play();
  void Stop();
  bool IsPlaying() const;

 protected:
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  Mixer* MixerIfPlaying() const;
  float Gain() const;

  float _volume = 1;
  bool _isLooping = false;
  bool _isStarted = false;
  double _passSeconds = 0;
  double _endTime = 0;
  // The mixer's id of what this voice started last; 0 for none.
  int _playback = 0;
};

}  // namespace engine
