// Keeps the player's record on disk: the previous good one stays as a backup, and a damaged one is never
// lost.
#pragma once

#include <optional>

#include "data/user/user_local_data.h"

namespace Core::UserRecordFile {

inline constexpr char BackupSuffix[] = ".backup";

// The record in the player's own file; none when that is missing or damaged. Changes nothing on disk.
std::optional<UserLocalData> Peek();
// The player's own file, else the backup, else a shipped record. A damaged file is set aside.
std::optional<UserLocalData> Load();
// Throws a StoreError when it cannot; what was stored then stays.
void Save(const UserLocalData& record);

}  // namespace Core::UserRecordFile
