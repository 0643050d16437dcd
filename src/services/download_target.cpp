#include "services/download_target.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/game_const.h"
#include "data/storage/data_files.h"
#include "engine/net/analytics_client.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/folders.h"
#include "services/pending_downloads.h"

namespace Core {
namespace {

namespace fs = std::filesystem;

std::string Lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

// Backups and temporary copies begin with their file's name, and a phone's storage may ignore case. A folder
// of such a name would stand in the file's way, so this is asked of a path's first part.
bool IsReserved(const std::string& name) {
  std::vector<std::string> reserved = DataFiles::PlayerFileNames();
  reserved.insert(reserved.end(), {AnalyticsClient::FileName, GameConst::UserTrackingInfoFile,
                                   GameConst::MainGameConfigFileName, PendingDownloads::FileName,
                                   engine::FolderLock::FileName});
  return DataFiles::IsPlayerFile(name) || std::ranges::any_of(reserved, [&name](const std::string& file) {
           return Lowered(name).starts_with(Lowered(file));
         });
}

}  // namespace

bool IsAllowedDownloadTarget(const std::string& localPath) {
  const fs::path path(localPath);
  const auto isOdd = [](unsigned char letter) { return std::iscntrl(letter) || letter == '\\'; };
  const auto climbs = [](const fs::path& part) { return part == ".."; };
  if (!path.has_filename() || path.is_absolute() || std::ranges::any_of(localPath, isOdd) ||
      std::ranges::any_of(path, climbs)) {
    return false;
  }
  // A link inside the folder can lead out of it, or to a reserved file.
  std::error_code failure;
  const fs::path folder = fs::absolute(Folders::Writable(), failure);
  const fs::path inside = fs::relative(folder / path, folder, failure);
  return !failure && !inside.empty() && inside != "." && !climbs(*inside.begin()) &&
         !IsReserved(*inside.begin());
}

}  // namespace Core
