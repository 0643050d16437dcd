/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "engine/platform/temp_folder.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "scratch-XXXXXX") {
  // mkdtemp overwrites the X's in _path itself.
  if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), _path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace engine
