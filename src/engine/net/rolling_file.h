// A file of lines with a bounded size: when it is full it replaces an older file, and a new one begins.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class RollingFile {
 public:
  RollingFile(std::string path, std::string olderPath, std::size_t maxBytes);
  RollingFile(const RollingFile&) = delete;
  RollingFile& operator=(const RollingFile&) = delete;
  ~RollingFile() { Close(); }

  // Adds the whole line or, answering false, none of it. It does not wait for the disk, so the last lines
  // survive a crash of the program but not a loss of power. A link in the file's place is never followed.
  bool Append(std::string line);

 private:
  bool Open();
  void Close();

  std::string _path;
  std::string _olderPath;
  std::size_t _maxBytes;
  std::size_t _size = 0;
  int _descriptor = -1;
};

}  // namespace engine
