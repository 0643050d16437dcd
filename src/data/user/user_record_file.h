// Keeps the player's record on disk: a save is in place at once, and reaches the disk a moment later, off the
// frame. The backup is always a record that has reached the disk, so that a kill at any instant keeps every
// saved change, and a power cut leaves at least one of the two whole. A damaged record is never lost.
#pragma once

#include <optional>
#include <string>

#include "data/user/user_local_data.h"

namespace Core::UserRecordFile {

inline constexpr char BackupSuffix[] = ".backup";

// The record in the player's own file; none when that is missing or damaged. Changes nothing on disk.
std::optional<UserLocalData> Peek();
// The player's own file, else the backup, else a shipped record. A damaged file is set aside.
std::optional<UserLocalData> Load();
// Throws a StoreError when it cannot; what was stored then stays.
void Save(const UserLocalData& record);
// Whether the record in place has reached the disk.
bool IsOnDisk();
// The reason, when the record in place failed to reach the disk. It is then as good as unsaved.
std::optional<std::string> SyncFailure();

}  // namespace Core::UserRecordFile
