// Keeps the player's folder to one running game at a time: two games writing one record would tear it. The
// lock is the system's and ends with the process, so a game that was killed leaves nothing that stops the
// next one.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Another process holds the folder.
class FolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FolderLock {
 public:
  static constexpr char FileName[] = "in-use.lock";

  // Makes the folder when it is missing. Throws a FolderInUse when another process holds it. A folder that
  // cannot be made, read or written is said in one line, and the game goes on without the lock, since no
  // other game can write there either.
  explicit FolderLock(const std::string& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int _file = -1;
};

}  // namespace engine
