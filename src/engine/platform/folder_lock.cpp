#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/platform/log.h"

namespace engine {
namespace {

// What keeps the game from using the folder, if anything: the deed refused and why.
std::optional<std::pair<std::string_view, int>> Obstacle(const std::string& folder) {
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  if (made) return std::pair{"made", made.value()};
  // Files are looked up by name, so the folder must be listable as well as writable.
  if (::access(folder.c_str(), R_OK | X_OK) != 0) return std::pair{"read", errno};
  if (::access(folder.c_str(), W_OK) != 0) return std::pair{"written", errno};
  return std::nullopt;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
  const std::string path = folder + "/" + FileName;
  std::optional<std::pair<std::string_view, int>> obstacle = Obstacle(folder);
  if (!obstacle) {
    _file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (_file < 0) obstacle = {"written", errno};
  }
  if (obstacle) {
    Log::Error(fmt::format("The data folder {} cannot be {}: {}. Nothing of this game can be kept.", folder,
                           obstacle->first, std::generic_category().message(obstacle->second)));
    return;
  }
  if (::flock(_file, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  ::close(_file);
  _file = -1;
  if (error == EWOULDBLOCK)
    throw FolderInUse(
        fmt::format("the data folder {} is in use by another game; close that one first", folder));
  // Some network file systems have no locks; the game is still better played than refused there.
  Log::Error(fmt::format("Cannot lock {}: {}", path, std::generic_category().message(error)));
}

FolderLock::~FolderLock() {
  // Closing ends the lock.
  if (_file >= 0) ::close(_file);
}

}  // namespace engine
