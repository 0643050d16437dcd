// Sums the sounds that are playing into one stereo signal. Render may run on the device's thread.
#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/wav.h"

namespace engine {

class Mixer {
 public:
  static constexpr int Rate = 44'100;
  static constexpr int Channels = 2;

  // Answers the playback's id, which is never 0. Operations on one that has ended do nothing.
  int Start(std::shared_ptr<const Pcm> sound, float pitch, float gain, bool isLooping);
  // Changes of gain, and so Stop, take a few milliseconds, because a jump would click.
  void SetGain(int id, float gain);
  void SetLooping(int id, bool isLooping);
  void Stop(int id);
  // Lets go of the samples of ended playbacks, which Render must not spend its time on.
  void ReleaseEnded();

  // Fills `output` with whole frames.
  void Render(std::span<std::int16_t> output);

 private:
  struct Playback {
    int Id;
    std::shared_ptr<const Pcm> Sound;
    // In frames of the sound.
    double Position = 0;
    double Step;
    float Gain;
    float TargetGain;
    bool IsLooping;
    bool IsStopping = false;
    bool HasEnded = false;

    float SampleAt(int channel) const;
    void AddTo(std::span<float> sum);
  };

  template <class Change>
  void Edit(int id, Change change);

  std::mutex _mutex;
  std::vector<Playback> _playbacks;
  int _lastId = 0;
};

}  // namespace engine
