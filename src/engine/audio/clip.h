// A sound in a 16-bit PCM WAV file, whose samples are read only once somebody is to hear them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/wav.h"

namespace engine {

class Clip {
 public:
  // Reads the header only. Throws when the file is not mono or stereo 16-bit PCM.
  explicit Clip(std::string path);

  // The file's name without its extension.
  const std::string& Name() const { return _name; }
  double Seconds() const { return static_cast<double>(_layout.Frames) / _layout.Rate; }
  // A short clip stays in memory from its first use; a long one only while the answer is held.
  std::shared_ptr<const Pcm> Samples() const;

 private:
  std::string _path;
  std::string _name;
  WavLayout _layout;
  mutable std::weak_ptr<const Pcm> _inUse;
  mutable std::shared_ptr<const Pcm> _kept;
};

using ClipRef = std::shared_ptr<const Clip>;

struct ClipFolder {
  std::string Name;
  std::vector<ClipRef> Clips;
};

// The folders directly under `root` with their WAV files, both sorted by name. A faulty file is logged and
// left out.
std::vector<ClipFolder> FindClipFolders(const std::string& root);

}  // namespace engine
