// Whole files: reading them, and writing them so that a crash leaves either the old content or the new.
#pragma once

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
  // in the next moments can damage it, so the caller keeps a copy of the content before (see Duplicate).
  Later,
};

// Whole or absent: temporary file, sync, rename. Makes the missing folders.
void Write(const std::string& path, std::string_view bytes, Sync sync = Sync::Now);
// Until every write so far is on the disk. The end of a run waits so too.
void AwaitSyncs();
// Gives `copy` the present content of `path`, whole or not at all. Later Writes to either leave the other.
void Duplicate(const std::string& path, const std::string& copy);
// Renames the file to the first free name of "<path>.damaged-1", "-2" and so on, and answers that name.
std::string SetAside(const std::string& path);
// A file that is not there is no failure.
void Remove(const std::string& path);

}  // namespace Files

}  // namespace engine
