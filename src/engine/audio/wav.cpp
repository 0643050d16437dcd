/*
 * Finds the format and the samples by walking a file's chunks, and writes files with a plain
 * header. ReadWav takes its sizes and offset from ReadWavLayout, then opens the file again to copy
 * the samples in one piece. Stream errors are gathered and tested at a few points, where Refuse
 * turns them into exceptions.
 */
#include "engine/audio/wav.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "Samples are copied as they lie in the file");

constexpr int IntegerPcm = 1;
constexpr int SampleBytes = 2;
constexpr std::uint32_t FormatChunkBytes = 16;
// Also keeps the rate within the range of int.
constexpr std::uint32_t HighestRate = 384'000;

// A short read sets the stream's fail state and does not throw, so the caller has to test the
// stream or the value.
template <class T>
T Read(std::istream& file) {
  T value{};
  file.read(reinterpret_cast<char*>(&value), sizeof value);
  return value;
}

std::string ReadTag(std::istream& file) {
  std::string tag(4, '\0');
  file.read(tag.data(), 4);
  return tag;
}

// T fixes the width of the field in the file, whatever type the value has.
template <class T>
void Write(std::ostream& file, auto value) {
  const auto narrowed = static_cast<T>(value);
  file.write(reinterpret_cast<const char*>(&narrowed), sizeof narrowed);
}

[[noreturn]] void Refuse(const std::string& path, const char* reason) {
  throw std::runtime_error("The sound file " + path + " " + reason);
}

// Reads 2 + 2 + 4 + 6 + 2 = 16 bytes, the least the caller accepts. A longer chunk's extra bytes
// are left to the caller's seek.
WavLayout ReadFormatChunk(std::istream& file, const std::string& path) {
  const auto encoding = Read<std::uint16_t>(file);
  const auto channels = Read<std::uint16_t>(file);
  const auto rate = Read<std::uint32_t>(file);
  file.ignore(6);  // Bytes a second and bytes a frame, which follow from the rest.
  const auto bits = Read<std::uint16_t>(file);
  if (encoding != IntegerPcm || bits != SampleBytes * 8 || channels < 1 || channels > 2 || rate < 1 ||
      rate > HighestRate) {
    Refuse(path, "is not mono or stereo 16-bit PCM");
  }
  return {.Rate = static_cast<int>(rate), .Channels = channels};
}

}  // namespace

WavLayout ReadWavLayout(const std::string& path) {
  // Opened at its end, so that tellg answers the file's size.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) Refuse(path, "cannot be opened");
  const std::streamoff fileBytes = file.tellg();
  file.seekg(0);
  if (ReadTag(file) != "RIFF" || ReadTag(file.ignore(4)) != "WAVE") Refuse(path, "is not a WAV file");

  WavLayout layout;
  while (true) {
    const std::string tag = ReadTag(file);
    const std::streamoff bytes = Read<std::uint32_t>(file);
    // This is also how the walk ends when no usable data chunk turns up: reading past the last
    // chunk fails.
    if (!file) Refuse(path, "holds no samples");
    const std::streamoff start = file.tellg();
    if (tag == "fmt " && bytes >= FormatChunkBytes) layout = ReadFormatChunk(file, path);
    // A data chunk ahead of the format is passed over, since its frames cannot be counted yet.
    if (tag == "data" && layout.Channels > 0) {
      layout.DataOffset = start;
      // Trusts the file's real length over the chunk's claim, and drops a partial frame. If 4,000
      // bytes are claimed but 1,002 remain, stereo gives 1,002 / 4 = 250 frames.
      layout.Frames = std::min(bytes, fileBytes - start) / (layout.Channels * SampleBytes);
      if (layout.Frames > 0) return layout;
    }
    // Chunks are padded to an even length, so one of 7 bytes takes 8. Counting from `start` makes
    // it irrelevant how much was read above.
    file.seekg(start + bytes + bytes % 2);
  }
}

Pcm ReadWav(const std::string& path) {
  const WavLayout layout = ReadWavLayout(path);
  Pcm pcm{layout.Rate, layout.Channels, std::vector<std::int16_t>(layout.Frames * layout.Channels)};
  std::ifstream file(path, std::ios::binary);
  file.seekg(static_cast<std::streamoff>(layout.DataOffset));
  file.read(reinterpret_cast<char*>(pcm.Samples.data()), std::ssize(pcm.Samples) * SampleBytes);
  if (!file) Refuse(path, "cannot be read");
  return pcm;
}

void WriteWav(const std::string& path, const Pcm& pcm) {
  // What follows the size field apart from the samples: 4 for WAVE, 8 + 16 for the format chunk
  // and 8 for the data chunk's tag and size.
  constexpr int HeaderBytesAfterSize = 36;
  const std::streamsize dataBytes = std::ssize(pcm.Samples) * SampleBytes;
  std::ofstream file(path, std::ios::binary);
  Write<std::uint32_t>(file << "RIFF", HeaderBytesAfterSize + dataBytes);
  Write<std::uint32_t>(file << "WAVEfmt ", FormatChunkBytes);
  Write<std::uint16_t>(file, IntegerPcm);
  Write<std::uint16_t>(file, pcm.Channels);
  Write<std::uint32_t>(file, pcm.Rate);
  Write<std::uint32_t>(file, pcm.Rate * pcm.Channels * SampleBytes);
  Write<std::uint16_t>(file, pcm.Channels * SampleBytes);
  Write<std::uint16_t>(file, SampleBytes * 8);
  Write<std::uint32_t>(file << "data", dataBytes);
  file.write(reinterpret_cast<const char*>(pcm.Samples.data()), dataBytes);
  // Flushing first brings out errors of buffered writes. A file that could not be opened is caught
  // here too.
  if (!file.flush()) Refuse(path, "cannot be written");
}

}  // namespace engine
