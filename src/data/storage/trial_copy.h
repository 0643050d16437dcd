// A downloaded data file, tried out with the files that it works with before it replaces the player's copy.
// While a TrialCopy lives, the game's loading reads its bytes as the player's copy of that file, and the
// faults that it meets are not logged, since no file on disk has them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/prelude.h"
#include "engine/store/keyed_save_file.h"

namespace Core {

// One at a time, on the main thread.
class TrialCopy {
 public:
  // `path` is relative to the player's folder, in normal form.
  TrialCopy(const std::string& path, std::string bytes);
  ~TrialCopy();
  TrialCopy(const TrialCopy&) = delete;
  TrialCopy& operator=(const TrialCopy&) = delete;

  static bool IsUnderWay();
  // How the loading opens a keyed data file at a full path: the copy on trial, else the file on disk. Null
  // when there is none; throws a StoreError when it is unreadable.
  static std::shared_ptr<const KeyedSaveFile> OpenKeyed(const std::string& fullPath);
  // How the loading reads a sheet at a full path. None when there is none.
  static std::optional<std::string> ReadText(const std::string& fullPath);
};

}  // namespace Core
