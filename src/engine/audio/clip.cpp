/*
 * Finds WAV files folder by folder and loads their samples on demand. A weak reference lets
 * simultaneous users share one copy, and a strong one keeps short clips loaded.
 */
#include "engine/audio/clip.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Five seconds of 16-bit stereo at 44,100 Hz take 882,000 bytes.
constexpr double LongestKeptSeconds = 5;

std::vector<fs::path> SortedEntries(const fs::path& folder) {
  std::error_code absent;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception. Directory order is unspecified, hence the sort.
  std::vector<fs::path> entries(fs::directory_iterator(folder, absent), {});
  std::ranges::sort(entries);
  return entries;
}

}  // namespace

Clip::Clip(std::string path)
    : _path(std::move(path)), _name(fs::path(_path).stem()), _layout(ReadWavLayout(_path)) {}

std::shared_ptr<const Pcm> Clip::Samples() const {
  std::shared_ptr<const Pcm> samples = _inUse.lock();
  if (!samples) _inUse = samples = std::make_shared<const Pcm>(ReadWav(_path));
  if (Seconds() <= LongestKeptSeconds) _kept = samples;
  return samples;
}

std::vector<ClipFolder> FindClipFolders(const std::string& root) {
  std::vector<ClipFolder> folders;
  for (const fs::path& folder : SortedEntries(root)) {
    // Loose files beside the folders are skipped.
    if (!fs::is_directory(folder)) continue;
    std::vector<ClipRef>& clips = folders.emplace_back(ClipFolder{.Name = folder.filename()}).Clips;
    for (const fs::path& file : SortedEntries(folder))
      if (file.extension() == ".wav")
        Log::Guard("a sound clip", [&] { clips.push_back(std::make_shared<const Clip>(file)); });
  }
  return folders;
}

}  // namespace engine
