// Which files the game keeps, and whether given bytes will do for one of them. Paths are relative.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Core::DataFiles {

std::string Levels();
std::string BoardObjects();
std::string Debuffs();
inline constexpr char EnviromentSheet[] = "Table/EnviromentDefinitions.csv";

// Why `bytes` cannot be read as what `path` says (manifest, level file, definitions or sheet); none when they
// can. Of a path that this build does not know, only a keyed file's syntax can be checked.
std::optional<std::string> FindFault(const std::string& path, std::string_view bytes);

// The files that hold what the player has done. No download may replace them.
std::vector<std::string> PlayerFileNames();
// One of those, or a backup, temporary or set-aside copy of one. `path` must be in normal form.
bool IsPlayerFile(std::string_view path);

// Logs that a file is passed over. Lookups repeat, so each fault is logged once a run.
void ReportUnreadable(const std::string& fullPath, const std::string& reason);

}  // namespace Core::DataFiles
