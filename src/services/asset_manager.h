// Refreshes the data files from the data server at start-up. A download replaces the player's copy only when
// it reads as what it is and, with the files that it works with, leaves every playable level playable and
// priced; a file that fails or is refused keeps its copy and stays due for the next start.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "data/definitions/main_configs.h"
#include "engine/scene/component.h"

namespace Core {

class AssetManager : public Component {
 public:
  static constexpr int TimeOut = 5;
  static constexpr int MaxRetries = 2;
  // Where the level and definition files stand; {0} is the file's name.
  static constexpr const char* LevelPath = "Levels/{0}";
  static constexpr const char* DefinitionPath = "Definitions/{0}";

  // Reports its progress as UI action Loading. Whatever the server does, it ends, with the completion notice.
  Routine DownloadMainConfig();

 private:
  // Puts downloaded bytes in their place, and answers whether it did.
  using Store = std::function<bool(const std::string& bytes)>;

  Routine Refresh();
  Routine DownloadFiles();
  Routine DownloadAndSaveToFile(std::string url, Store store);

  static std::optional<MainConfigs> InitDefaultMainConfig();
  static void UpdateLoadingUI(int percent, const std::string& message);
  static void LoadingDone() { UpdateLoadingUI(100, "Completed"); }

  std::deque<ConfigItem> _downloadUrls;
  bool _downloadResult = false;
  // The last download's first attempt had no answer at all: it timed out, or the network failed.
  bool _isServerSilent = false;
};

}  // namespace Core
