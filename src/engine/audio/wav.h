// Reading and writing of 16-bit PCM WAV files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Pcm {
  int Rate = 0;
  int Channels = 0;
  // Frame after frame, left before right.
  std::vector<std::int16_t> Samples;

  std::size_t Frames() const { return Samples.size() / Channels; }
};

struct WavLayout {
  int Rate = 0;
  int Channels = 0;
  std::size_t Frames = 0;
  std::size_t DataOffset = 0;
};

// All three throw, naming the file, when it cannot be used.
WavLayout ReadWavLayout(const std::string& path);
Pcm ReadWav(const std::string& path);
void WriteWav(const std::string& path, const Pcm& pcm);

}  // namespace engine
