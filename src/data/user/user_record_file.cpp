#include "data/user/user_record_file.h"

#include <fmt/format.h>

#include <filesystem>

#include "core/game_const.h"
#include "core/game_director.h"
#include "data/storage/file_handler.h"
#include "data/storage/stored_layouts.h"
#include "engine/platform/log.h"
#include "engine/store/keyed_save_file.h"

// The record goes through the file handler where the handler's rules are the record's: the save, and the copy
// shipped with the game. The player's own file and its backup are opened in the store itself, because the
// handler answers none for a missing record and a damaged one alike, and a damaged one must be set aside, not
// written over. The backup and the setting aside move whole files, which no keyed store does.
namespace Core::UserRecordFile {
namespace {

std::string RecordPath() { return FileHandler::GetPath(GameConst::LocalDataFileName, SaveType::Cloud); }

// A real record takes a few hundred bytes.
constexpr std::uintmax_t LargestRecord = 1 << 20;

// The file handler answers none for a missing record and a damaged one alike; this throws for the second.
std::optional<UserLocalData> Read(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  // Missing, or in a folder that cannot be read, which the start has said.
  if (error || status.type() == std::filesystem::file_type::not_found) return std::nullopt;
  // Anything else in its place would fail every save.
  if (status.type() != std::filesystem::file_type::regular) throw StoreError("it is not a plain file");
  if (const std::uintmax_t size = std::filesystem::file_size(path, error); !error && size > LargestRecord)
    throw StoreError(fmt::format("it holds {} bytes, far more than any record", size));
  const auto file = KeyedSaveFile::Open(path);
  if (!file || !file->Find(GameConst::UserLocalDataKey)) return std::nullopt;
  std::optional<UserLocalData> record = file->Load<UserLocalData>(GameConst::UserLocalDataKey);
  if (!record) throw StoreError("the record is empty");
  return record;
}

// Throws only when a damaged file cannot be moved out of the way.
std::optional<UserLocalData> ReadOrSetAside(const std::string& path) {
  try {
    return Read(path);
  } catch (const StoreError& failure) {
    engine::Log::Error("Cannot read " + path + ": " + failure.what());
    engine::Log::Alert("It is kept as " + Files::SetAside(path));
    return std::nullopt;
  }
}

}  // namespace

std::optional<UserLocalData> Peek() {
  try {
    return Read(RecordPath());
  } catch (const StoreError&) {
    return std::nullopt;
  }
}

std::optional<UserLocalData> Load() {
  // The backup also serves when the file is missing: the last run may have ended just after setting it aside.
  for (const std::string& path : {RecordPath(), RecordPath() + BackupSuffix}) {
    std::optional<UserLocalData> record;
    engine::Log::Guard("loading the player's record", [&] { record = ReadOrSetAside(path); });
    // A run that was killed may have left it before its sync. Until it is known to be on the disk, the next
    // save keeps the backup.
    if (record && path == RecordPath()) Files::SyncLater(path);
    if (record) return record;
  }
  return GameDirector::FileHandler().LoadResrouces<UserLocalData>(GameConst::UserLocalDataKey,
                                                                  GameConst::LocalDataFileName);
}

void Save(const UserLocalData& record) {
  const std::string path = RecordPath();
  // The new record takes the name before its sync. Were the record in place, not yet synced, to become the
  // backup, a power cut could empty both.
  if (ReadOrSetAside(path) && Files::IsOnDisk(path)) {
    try {
      Files::Duplicate(path, path + BackupSuffix);
    } catch (const StoreError& failure) {
      // New progress matters more than a fresh backup.
      engine::Log::Warning(failure.what());
    }
  }
  GameDirector::FileHandler().Save(GameConst::UserLocalDataKey, record, GameConst::LocalDataFileName,
                                   SaveType::Cloud);
}

bool IsOnDisk() { return Files::IsOnDisk(RecordPath()); }

std::optional<std::string> SyncFailure() { return Files::SyncFailure(RecordPath()); }

}  // namespace Core::UserRecordFile
