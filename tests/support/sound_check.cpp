/*
 * Writes sine tones as WAV files and measures how strongly one frequency sounds in a recording, so
 * that a test can look for a played tone in the captured output. Writing and measuring share
 * PhaseAt, so both mean the same wave by a given frequency and rate.
 */
#include "support/sound_check.h"

#include <complex>
#include <filesystem>
#include <numbers>

#include "engine/audio/audio_output.h"
#include "engine/platform/temp_folder.h"

namespace support {
namespace {

constexpr double FullScale = 32767;

double PhaseAt(std::size_t frame, double hertz, int rate) {
  return 2 * std::numbers::pi * hertz * static_cast<double>(frame) / rate;
}

}  // namespace

void WriteTone(const std::string& path, double hertz, double seconds, int rate, int channels) {
  const auto frames = static_cast<std::size_t>(std::lround(seconds * rate));
  engine::Pcm tone{rate, channels, std::vector<std::int16_t>(frames * channels)};
  for (std::size_t i = 0; i < frames; ++i)
    tone.Samples[i * channels] =
        static_cast<std::int16_t>(ToneLevel * FullScale * std::sin(PhaseAt(i, hertz, rate)));
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  engine::WriteWav(path, tone);
}

engine::Pcm Listen(engine::Application& application, double seconds) {
  const engine::TempFolder folder;
  engine::AudioOutput::SaveCapture(folder / "before.wav");
  application.StepSeconds(seconds);
  engine::AudioOutput::SaveCapture(folder / "heard.wav");
  return engine::ReadWav(folder / "heard.wav");
}

// Correlates one channel with a unit vector turning at that frequency. Over whole periods a sine
// of amplitude A sums to A * Frames / 2 in size, hence the factor 2: a tone of ToneLevel measures
// about 0.25, whatever its phase.
double LevelOf(const engine::Pcm& sound, double hertz, int channel) {
  std::complex<double> sum;
  for (std::size_t i = 0; i < sound.Frames(); ++i)
    sum += std::polar(1.0, PhaseAt(i, hertz, sound.Rate)) *
           (sound.Samples[i * sound.Channels + channel] / FullScale);
  return 2 * std::abs(sum) / static_cast<double>(sound.Frames());
}

}  // namespace support
