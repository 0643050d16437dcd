#include "synth/render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <random>

namespace synth {
namespace {

constexpr double Tau = 2 * std::numbers::pi;
constexpr int Echoes = 3;
constexpr float EchoGain = 0.28f;
// Under the ceiling of the mixer's limiter, which then has only sounds that play at once to hold.
constexpr double HighestPeak = 0.9;

size_t Samples(double seconds) { return std::lround(seconds * SampleRate); }

// From 0 to 1 without a corner, which would click.
double Ramp(double t) { return 0.5 - 0.5 * std::cos(std::clamp(t, 0.0, 1.0) * Tau / 2); }

void Play(const Note& note, std::minstd_rand& random, std::vector<float>& mix) {
  const Instrument& voice = *note.Voice;
  const double end = note.Length + voice.Release;
  const double hissBrightness = 1 - std::exp(-Tau * note.Frequency / SampleRate);
  double phase = 0, hiss = 0;
  for (size_t i = 0, start = Samples(note.Start); i < Samples(end); ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double frequency = note.Frequency * std::exp2(voice.Glide * std::exp(-t / voice.GlideTime) / 12);
    phase += Tau * frequency / SampleRate;
    hiss += (2.0 * random() / random.max() - 1 - hiss) * hissBrightness;

    double value = voice.Noise * hiss * std::exp(-t / voice.Decay);
    for (const auto& [ratio, gain] : voice.Partials) {
      if (frequency * ratio < SampleRate / 2)
        value += gain * std::sin(phase * ratio) * std::exp(-t * std::sqrt(ratio) / voice.Decay);
    }
    mix[(start + i) % mix.size()] +=
        note.Gain * value * Ramp(t / voice.Attack) * Ramp((end - t) / voice.Release);
  }
}

void AddEchoes(size_t delay, std::vector<float>& mix) {
  const std::vector<float> dry = mix;
  float gain = 1;
  for (int echo = 1; echo <= Echoes; ++echo) {
    gain *= EchoGain;
    for (size_t i = 0; i < dry.size(); ++i) mix[(i + echo * delay) % mix.size()] += dry[i] * gain;
  }
}

double LoudestWindowEnergy(const std::vector<float>& mix) {
  const size_t window = Samples(0.1);
  double energy = 0, mostEnergy = 0;
  for (size_t i = 0; i < mix.size(); ++i) {
    energy += mix[i] * mix[i] - (i >= window ? mix[i - window] * mix[i - window] : 0);
    mostEnergy = std::max(mostEnergy, energy);
  }
  return mostEnergy / static_cast<double>(window);
}

// Turns the gain down around each peak that would pass `HighestPeak`: down over a couple of milliseconds
// before it, and back up slowly after it, so that neither change clicks. A loop's wrap is left alone, as
// its peaks stay far below.
void LimitPeaks(std::vector<float>& mix) {
  const double fallPerSample = 1.0 / static_cast<double>(Samples(0.002));
  const double risePerSample = 1 - std::exp(-1.0 / static_cast<double>(Samples(0.08)));
  std::vector<double> gain(mix.size());
  double g = 1;
  for (size_t i = mix.size(); i-- > 0;) {
    g = std::min({1.0, g + fallPerSample, HighestPeak / std::max<double>(std::abs(mix[i]), 1e-9)});
    gain[i] = g;
  }
  g = gain.empty() ? 1 : gain.front();
  for (size_t i = 0; i < mix.size(); ++i) {
    g = std::min(gain[i], g + (1 - g) * risePerSample);
    mix[i] = static_cast<float>(mix[i] * g);
  }
}

// Brings the loudest tenth of a second to `decibels`, limiting the peaks that this lifts too far. The
// limiting takes a little from the loudness, which the next round gives back.
void SetLoudness(double decibels, std::vector<float>& mix) {
  for (int round = 0; round < 4; ++round) {
    const double gain = std::pow(10, decibels / 20) / std::sqrt(LoudestWindowEnergy(mix));
    for (float& sample : mix) sample = static_cast<float>(sample * gain);
    LimitPeaks(mix);
  }
}

}  // namespace

std::vector<float> Render(const Score& score) {
  double end = 0;
  for (const Note& note : score.Notes) end = std::max(end, note.Start + note.Length + note.Voice->Release);
  std::vector<float> mix(
      Samples(score.LoopSeconds > 0 ? score.LoopSeconds : end + Echoes * score.EchoSeconds));
  std::minstd_rand random;
  for (const Note& note : score.Notes) Play(note, random, mix);
  if (score.EchoSeconds > 0) AddEchoes(Samples(score.EchoSeconds), mix);
  SetLoudness(score.Loudness, mix);
  return mix;
}

void WriteWave(const std::string& path, const std::vector<float>& samples) {
  std::ofstream file(path, std::ios::binary);
  const auto put = [&file](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> 8 * i));
  };
  constexpr int FormatBytes = 16, Pcm = 1, Channels = 1, BytesPerSample = 2;
  const std::uint32_t dataBytes = samples.size() * BytesPerSample;
  file << "RIFF";
  put(36 + dataBytes, 4);
  file << "WAVEfmt ";
  put(FormatBytes, 4);
  put(Pcm, 2);
  put(Channels, 2);
  put(SampleRate, 4);
  put(SampleRate * BytesPerSample, 4);
  put(BytesPerSample, 2);
  put(8 * BytesPerSample, 2);
  file << "data";
  put(dataBytes, 4);
  for (const float sample : samples) put(std::lround(sample * 32767), BytesPerSample);
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

}  // namespace synth
