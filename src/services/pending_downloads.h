// The note, kept on disk, of the data files that the stored manifest promises and that have not arrived.
// It is written before the manifest, so that no failure or kill leaves a file looking up to date.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/definitions/main_configs.h"

namespace Core::PendingDownloads {

inline constexpr char FileName[] = "PendingDownloads.json";

// Notes what `newest` has that is newer than in `current`, missing, unknown to `current`, or noted already.
// Throws a StoreError when the disk refuses.
void Note(const MainConfigs& current, const MainConfigs& newest);
// The noted entries of `newest`, in order. Those at positions that `current` lacks wait for the next start.
std::vector<ConfigItem> Due(const MainConfigs& current, const MainConfigs& newest);
// Strikes the file off the note when called, even once the run has ended. Throws a StoreError when the disk
// refuses.
std::function<void()> Striker(const std::string& localPath);

}  // namespace Core::PendingDownloads
