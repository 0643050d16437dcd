// Small named numbers that outlast the run, kept in the writable folder.
#pragma once

#include <string>

namespace engine::Preferences {

inline constexpr char FileName[] = "preferences.json";

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
// Saves at once. When that fails it is logged, and the value still holds for this run.
void SetInt(const std::string& key, int value);

}  // namespace engine::Preferences
