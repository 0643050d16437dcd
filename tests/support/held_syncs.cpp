/*
 * Replaces the file store's sync step with one that blocks its thread until the test lets it go.
 * One mutex guards all the state, and one condition variable serves both sides: Sync reports that
 * it waits or is through, while Release and the destructor let it proceed.
 */
#include "support/held_syncs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "engine/store/files.h"

namespace support {

using namespace std::chrono_literals;

HeldSyncs::HeldSyncs() {
  engine::Files::SetSyncStep([this](int file) { return Sync(file); });
}

HeldSyncs::~HeldSyncs() {
  {
    const std::lock_guard lock(_mutex);
    _isReleasingAll = true;
  }
  _changed.notify_all();
  // The step uses this object's members, so every sync must be through before the object goes.
  engine::Files::AwaitSyncs();
  engine::Files::SetSyncStep({});
  for (const int file : _kept) ::close(file);
}

bool HeldSyncs::Release(int error) {
  std::unique_lock lock(_mutex);
  if (!_changed.wait_for(lock, 20s, [this] { return _waiting > 0; })) return false;
  _releases.push_back(error);
  // Counted under the lock before the sync can wake, so its end cannot be missed.
  const int through = _through + 1;
  _changed.notify_all();
  _changed.wait(lock, [&] { return _through >= through; });
  return true;
}

bool HeldSyncs::IsWaiting() const {
  const std::lock_guard lock(_mutex);
  return _waiting > 0;
}

bool HeldSyncs::IsSynced(const std::string& path) const {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0) return false;
  const std::lock_guard lock(_mutex);
  return _synced.contains({status.st_dev, status.st_ino});
}

int HeldSyncs::Sync(int file) {
  std::unique_lock lock(_mutex);
  ++_waiting;
  _changed.notify_all();
  _changed.wait(lock, [this] { return _isReleasingAll || !_releases.empty(); });
  --_waiting;
  int error = 0;
  if (!_releases.empty()) {
    error = _releases.front();
    _releases.pop_front();
  }
  if (!error) error = ::fsync(file) == 0 ? 0 : errno;
  if (!error) {
    struct stat status;
    ::fstat(file, &status);
    // Device and inode identify the file itself, so the entry still holds after a rename.
    _synced.insert({status.st_dev, status.st_ino});
    _kept.push_back(::dup(file));
  }
  ++_through;
  _changed.notify_all();
  return error;
}

}  // namespace support
