// Stands in for the step that puts a file on the disk: each sync waits until the test lets it go, and the
// test can tell which names hold a file whose sync is through.
#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace support {

class HeldSyncs {
 public:
  HeldSyncs();
  HeldSyncs(const HeldSyncs&) = delete;
  HeldSyncs& operator=(const HeldSyncs&) = delete;
  // Lets every sync go, waits for them, and puts the real step back.
  ~HeldSyncs();

  // Lets the oldest waiting sync go, to be done or to fail with the errno value `error`, and waits until it
  // is through. False when no sync came to wait.
  [[nodiscard]] bool Release(int error = 0);
  bool IsWaiting() const;
  // Whether the file that now has this name is one whose sync was done.
  bool IsSynced(const std::string& path) const;

 private:
  int Sync(int file);

  mutable std::mutex _mutex;
  std::condition_variable _changed;
  int _waiting = 0;
  int _through = 0;
  std::deque<int> _releases;
  bool _isReleasingAll = false;
  std::set<std::pair<dev_t, ino_t>> _synced;
  // Kept open, so that the system does not give a synced file's number to a new file.
  std::vector<int> _kept;
};

}  // namespace support
