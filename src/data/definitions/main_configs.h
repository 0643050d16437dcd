// The download manifest: which data files the server has, in which versions, and where they are kept.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace Core::inline GameTypes {

struct ConfigItem {
  std::string Configname;
  int Version = 0;
  // The address as the manifest has it, without this build's data folder.
  std::string Data;
  // Relative to the writable folder.
  std::string LocalPath;

  // The address to fetch; empty, with an error logged, when it is not a well-formed URI.
  std::string GetURL() const;
  // Data as a number; 0, with an error logged, when it is none.
  int GetInt() const;
  float GetFloat() const;
};

struct MainConfigs {
  // The manifest's own entry. Its Data is empty when the game has no data server.
  ConfigItem MainConfig;
  std::vector<ConfigItem> ConfigFiles;
  int AssetCacheVersion = 0;

  // The entries of `newConfigs` that are newer than this manifest's at the same position, or not stored yet.
  std::vector<ConfigItem> GetDownloadItems(const MainConfigs& newConfigs) const;
};

}  // namespace Core::inline GameTypes
