// Disks that refuse the game's writes, for as long as the object lives.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <string>

#include "engine/platform/folders.h"
#include "engine/store/files.h"

namespace support {

// Every write of a file past a few bytes fails, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_before);
    _handler = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = _before;
    limit.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_before);
    signal(SIGXFSZ, _handler);
  }

 private:
  rlimit _before{};
  sighandler_t _handler;
};

// The writable folder moves below a file, where no folder can be made.
class FolderUnderAFile {
 public:
  FolderUnderAFile() : _before(engine::Folders::Writable()) {
    engine::Files::Write(_before + "/blocked", "a file where the folder should be");
    engine::Folders::SetWritable(_before + "/blocked/pebbledrift");
  }
  FolderUnderAFile(const FolderUnderAFile&) = delete;
  FolderUnderAFile& operator=(const FolderUnderAFile&) = delete;
  ~FolderUnderAFile() { engine::Folders::SetWritable(_before); }

 private:
  std::string _before;
};

}  // namespace support
