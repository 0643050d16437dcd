// Paths in the writable folder, throttled writes of raw bytes, and the shared JSON mapper.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/store/json_mapper.h"

namespace Core::FileUtilities {

inline constexpr JsonMapper JSONSerializer;

std::string GetSavablePath(const std::string& relativeFilePath);
inline std::string GetWritablePath(const std::string& relativeFilePath) {
  return GetSavablePath(relativeFilePath);
}

// False when the path is empty or the system refused the write. A path is written at most once a second of
// the calendar: the latest write that comes sooner is held back until that second has passed or the run
// ends, and answered true. A held-back write that the system refuses is tried again a second later, for as
// long as the run lasts; `whenWritten` runs once the bytes are in place, which for such a write may be never.
bool SaveFile(std::string_view bytes, const std::string& filePath, bool isAbsolutePath,
              std::function<void()> whenWritten = {});
void DeleteFile(const std::string& filePath, bool isAbsolutePath);

}  // namespace Core::FileUtilities
