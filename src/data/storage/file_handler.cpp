/*
 * Maps a file name and a save type to a full path, and searches the sources in order for a file
 * that exists.
 */
#include "data/storage/file_handler.h"

#include "core/logging/core_logger.h"
#include "data/storage/file_utilities.h"
#include "engine/platform/folders.h"

namespace Core {

std::string FileHandler::GetPath(const std::string& fileName, Core::SaveType saveType) {
  switch (saveType) {
    case Core::SaveType::Streaming: return Folders::Streaming() + "/" + fileName;
    case Core::SaveType::Resources: return Folders::Resources() + "/" + fileName;
    case Core::SaveType::Cloud: return FileUtilities::GetWritablePath(fileName);
    default: return {};
  }
}

bool FileHandler::TryToGetValidPath(const std::string& fileName, std::string& dir) {
  for (const Core::SaveType source : FromSources) {
    dir = GetPath(fileName, source);
    // Existence alone decides: a damaged file in the writable folder still hides the intact
    // shipped one.
    if (Files::Exists(dir)) return true;
  }
  CoreLogger::LogError("File does not exist in any sources: " + fileName);
  return false;
}

}  // namespace Core
