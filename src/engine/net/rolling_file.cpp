/*
 * Appends lines to a file that opens on first use, and moves it over the older file when the next
 * line would pass the limit. _size follows the file's length from one Append to the next.
 */
#include "engine/net/rolling_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace engine {

RollingFile::RollingFile(std::string path, std::string olderPath, std::size_t maxBytes)
    : _path(std::move(path)), _olderPath(std::move(olderPath)), _maxBytes(maxBytes) {}

bool RollingFile::Append(std::string line) {
  line += '\n';
  if (!Open()) return false;
  // With a limit of 100 and 90 bytes held, 10 more still fit, newline included, and 11 start a new
  // file.
  if (_size + line.size() > _maxBytes) {
    // While a descriptor is held, Open returns early and lines would follow the renamed file.
    Close();
    std::error_code failure;
    std::filesystem::rename(_path, _olderPath, failure);
    if (failure || !Open()) return false;
  }
  if (write(_descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size())) {
    _size += line.size();
    return true;
  }
  // A full disk takes part of a line, which would spoil the next one too.
  if (ftruncate(_descriptor, static_cast<off_t>(_size)) != 0) Close();
  return false;
}

bool RollingFile::Open() {
  if (_descriptor >= 0) return true;
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(_path).parent_path(), ignored);
  _descriptor = open(_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (_descriptor < 0) return false;
  _size = static_cast<std::size_t>(std::max<off_t>(lseek(_descriptor, 0, SEEK_END), 0));
  return true;
}

void RollingFile::Close() {
  if (_descriptor >= 0) close(_descriptor);
  _descriptor = -1;
}

}  // namespace engine
