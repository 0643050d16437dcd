// Whole files: reading them, and writing them so that a crash leaves either the old content or the new.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A file cannot be read or written, or does not hold what it should.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Each operation throws a StoreError, naming the file, when the system refuses it.
namespace Files {

// True for a plain file only.
bool Exists(const std::string& path);
std::string Read(const std::string& path);
enum class Sync {
  // Before the new content takes the file's name, so that even a power cut leaves the old content or the new.
  Now,
  // On a thread of its own, in the order of the writes, after the new content has taken the name. The write
  // then costs no wait for the disk, and a kill of the process still keeps the new content. Only a power cut
  // before the sync is done can take it, so a caller that keeps the content before as a copy (see Duplicate)
  // makes that copy only of a file that IsOnDisk.
  Later,
};

// Whole or absent: temporary file, sync, rename. Makes the missing folders. Never writes through a link.
void Write(const std::string& path, std::string_view bytes, Sync sync = Sync::Now);
// Until every write so far is on the disk. The end of a run waits so too.
void AwaitSyncs();
// Whether the file that now has the name is known, in this run, to have reached the disk: it was written here
// and its sync is done, or it was handed to SyncLater and that sync is done.
bool IsOnDisk(const std::string& path);
// The reason, when the sync of the file that now has the name failed. Its content may then be lost to a power
// cut, and the caller writes it again.
std::optional<std::string> SyncFailure(const std::string& path);
// Syncs a file that is already in place and that this run did not write, such as one that an earlier run
// left, on the thread of Sync::Later.
void SyncLater(const std::string& path);
// The step that puts an open file's bytes on the disk, run on the syncing thread; it answers 0 or an errno
// value. Tests replace it to hold a sync back or to fail it; none restores fsync.
void SetSyncStep(std::function<int(int file)> step);
// Gives `copy` the present content of `path`, whole or not at all. Later Writes to either leave the other.
void Duplicate(const std::string& path, const std::string& copy);
// Renames the file to the first free name of "<path>.damaged-1", "-2" and so on, and answers that name.
std::string SetAside(const std::string& path);
// A file that is not there is no failure.
void Remove(const std::string& path);

}  // namespace Files

}  // namespace engine
