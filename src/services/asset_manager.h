// Refreshes the data files from the data server at start-up.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace Core {

class AssetManager : public Component {
 public:
  static constexpr int TimeOut = 5;
  static constexpr int MaxRetries = 2;
  static constexpr const char* LevelPath = "Levels/{0}";
  static constexpr const char* DefinitionPath = "Definitions/{0}";

  // Reports its progress as UI action Loading. Whatever the server does, it ends, with the completion notice.
  Routine DownloadMainConfig();
};

}  // namespace Core
