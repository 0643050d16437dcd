// What can be chosen on the command line.
#pragma once

#include <string>

#include "engine/application.h"

namespace CLI {
class App;
}

namespace scene {

struct GameOptions {
  engine::AppSettings App{.Title = "Pebbledrift"};
  std::string AnalyticsUrl;
  std::string ConfigUrl;
  std::string LogViewer;
};

// Lets `parser` fill `options`.
void DeclareOptions(CLI::App& parser, GameOptions& options);

}  // namespace scene
