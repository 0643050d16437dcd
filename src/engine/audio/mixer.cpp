/*
 * Mixes playbacks block by block and limits the sum, one block ahead of what is heard. Render
 * hands out finished samples and calls LimitNextBlock whenever they run out. Starting, editing and
 * releasing playbacks take the same mutex as Render, so a change falls between two Render calls. A
 * playback only marks itself as ended while mixing; ReleaseEnded removes it later.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// Sums stay in 16-bit sample units, as floats, until the limiter has scaled them.
constexpr float FullScale = 32767;
// A full swing from 0 to 1 takes 0.008 s, about 353 frames; a change of 0.5 takes half as long.
constexpr float GainChangePerFrame = 1 / (0.008f * Mixer::Rate);
// What the limiter lets through, a little under full scale.
constexpr float Ceiling = 0.92f * FullScale;
// After a peak the gain climbs back over about this long.
constexpr float RecoverySeconds = 0.15f;

}  // namespace

// A Catmull-Rom curve through the four nearest frames, which runs across the seam of a loop.
float Mixer::Playback::SampleAt(int channel) const {
  const auto frames = static_cast<std::ptrdiff_t>(Sound->Frames());
  const auto frame = static_cast<std::ptrdiff_t>(Position);
  const auto at = [&](std::ptrdiff_t index) -> float {
    if (index < 0 || index >= frames) {
      if (!IsLooping) return 0;
      // With 100 frames, -1 becomes 99 and 101 becomes 1.
      index = (index + frames) % frames;
    }
    return Sound->Samples[index * Sound->Channels + channel];
  };
  const auto t = static_cast<float>(Position - static_cast<double>(frame));
  // At a step of exactly 1 the position stays whole, and the samples pass through unchanged.
  if (t == 0) return at(frame);
  const float a = at(frame - 1), b = at(frame), c = at(frame + 1), d = at(frame + 2);
  // Gives b at t = 0 and approaches c at t = 1, so neighbouring pieces of the curve meet.
  return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

void Mixer::Playback::AddTo(std::span<float> sum) {
  const auto length = static_cast<double>(Sound->Frames());
  for (std::size_t i = 0; i < sum.size() && !HasEnded; i += Channels) {
    // Lands exactly on the target once it is within one step, which the test for Gain == 0 below
    // relies on.
    Gain = std::clamp(TargetGain, Gain - GainChangePerFrame, Gain + GainChangePerFrame);
    if (Gain > 0) {
      const float left = SampleAt(0);
      sum[i] += Gain * left;
      sum[i + 1] += Gain * (Sound->Channels == 1 ? left : SampleAt(1));
    }
    // Moves on at gain 0 as well, so a muted sound keeps its place.
    Position += Step;
    // The remainder keeps the fraction and copes with a step longer than the sound: 100.5 in 100
    // frames becomes 0.5.
    if (IsLooping && Position >= length) Position = std::fmod(Position, length);
    HasEnded = Position >= length || (IsStopping && Gain == 0);
  }
}

int Mixer::Start(std::shared_ptr<const Pcm> sound, float pitch, float gain, bool isLooping) {
  // Frames of the sound for each output frame: 22,050 Hz at pitch 1 gives 0.5. Taken before the
  // sound is moved from.
  const double step = static_cast<double>(pitch) * sound->Rate / Rate;
  const std::lock_guard lock(_mutex);
  _playbacks.push_back({.Id = ++_lastId,
                        .Sound = std::move(sound),
                        .Step = step,
                        .Gain = gain,
                        .TargetGain = gain,
                        .IsLooping = isLooping});
  return _lastId;
}

// Skips unknown ids and playbacks that are stopping, so a later SetGain cannot bring a fading one
// back.
template <class Change>
void Mixer::Edit(int id, Change change) {
  const std::lock_guard lock(_mutex);
  const auto found = std::ranges::find(_playbacks, id, &Playback::Id);
  if (found != _playbacks.end() && !found->IsStopping) change(*found);
}

void Mixer::SetGain(int id, float gain) {
  Edit(id, [gain](Playback& playback) { playback.TargetGain = gain; });
}

void Mixer::SetLooping(int id, bool isLooping) {
  Edit(id, [isLooping](Playback& playback) { playback.IsLooping = isLooping; });
}

void Mixer::Stop(int id) {
  Edit(id, [](Playback& playback) {
    playback.TargetGain = 0;
    playback.IsStopping = true;
  });
}

void Mixer::ReleaseEnded() {
  const std::lock_guard lock(_mutex);
  std::erase_if(_playbacks, [](const Playback& playback) { return playback.HasEnded; });
}

void Mixer::Render(std::span<std::int16_t> output) {
  const std::lock_guard lock(_mutex);
  while (!output.empty()) {
    // Requests need not match the block size, as the rest of a block waits for the next call. A
    // request for 512 frames uses up two blocks.
    if (_limitedTaken == _limited.size()) LimitNextBlock();
    const std::size_t count = std::min(output.size(), _limited.size() - _limitedTaken);
    std::copy_n(_limited.begin() + static_cast<std::ptrdiff_t>(_limitedTaken), count, output.begin());
    _limitedTaken += count;
    output = output.subspan(count);
  }
}

// Needs the mutex, which Render holds. The very first block handed out is silence, because _ahead
// starts as zeros.
void Mixer::LimitNextBlock() {
  Block next{};
  for (Playback& playback : _playbacks) playback.AddTo(next);
  const auto peakOf = [](const Block& block) {
    float peak = 0;
    for (const float sample : block) peak = std::max(peak, std::abs(sample));
    return peak;
  };
  const float nextPeak = peakOf(next);

  // The gain glides across the block, from where it stands to what the next block allows. The last block
  // saw to it that the start suits this one, so every sample between stays under the ceiling.
  const float allowedNow = _aheadPeak > Ceiling ? Ceiling / _aheadPeak : 1;
  const float allowedNext = nextPeak > Ceiling ? Ceiling / nextPeak : 1;
  // About 0.038: in each block the gain regains some 4% of what it lacks to 1.
  const float recovery = 1 - std::exp(-static_cast<float>(BlockFrames) / (RecoverySeconds * Rate));
  // If the next block peaks at 60,000, allowedNext is about 0.50, and the gain falls there during
  // this block, before the peak is handed out.
  const float end = std::min({allowedNow, allowedNext, _gain + (1 - _gain) * recovery});
  for (std::size_t frame = 0; frame < BlockFrames; ++frame) {
    // Counting from frame + 1 puts the last frame exactly on `end`, where the next block takes
    // over.
    const float gain = _gain + (end - _gain) * static_cast<float>(frame + 1) / BlockFrames;
    for (int channel = 0; channel < Channels; ++channel) {
      const std::size_t i = frame * Channels + channel;
      _limited[i] =
          static_cast<std::int16_t>(std::lrint(std::clamp(_ahead[i] * gain, -FullScale, FullScale)));
    }
  }
  _gain = end;
  _ahead = next;
  _aheadPeak = nextPeak;
  _limitedTaken = 0;
}

}  // namespace engine
