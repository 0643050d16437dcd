// Sums the sounds that are playing into one stereo signal, and limits what many sounds at once pile up.
// Render may run on the device's thread.
#pragma once

#include <array>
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

  // Fills `output` with whole frames. They come one block late, so that the gain can fall ahead of a peak.
  void Render(std::span<std::int16_t> output);

 private:
  static constexpr std::size_t BlockFrames = 256;
  using Block = std::array<float, BlockFrames * Channels>;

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
  // Mixes the next block, and hands out the one before it at a gain that keeps both under the ceiling.
  void LimitNextBlock();

  std::mutex _mutex;
  std::vector<Playback> _playbacks;
  int _lastId = 0;
  // Mixed, and waiting for the block after it.
  Block _ahead{};
  float _aheadPeak = 0;
  float _gain = 1;
  std::array<std::int16_t, BlockFrames * Channels> _limited{};
  std::size_t _limitedTaken = BlockFrames * Channels;
};

}  // namespace engine
