// A data server on loopback laid out as the packer lays it out, and what the game makes of it.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "core/events/events.h"
#include "data/definitions/main_configs.h"
#include "engine/platform/temp_folder.h"
#include "support/game_run.h"
#include "support/ui_action_log.h"
#include "support/web_server.h"

namespace services_test {

using support::GameRun;

// The UI action Loading as the loading panel received it.
struct Progress {
  int Percent;
  std::string Message;
  bool operator==(const Progress&) const = default;
};

// The loading panel's progress, in the order posted.
std::vector<Progress> ProgressIn(const support::UIActionLog& log);

// A data server laid out as the packer lays it out, serving the files that the game ships with.
class DataServer {
 public:
  static constexpr char Folder[] = "/zandor42/Production/1.5/Data/";

  // The shipped manifest, pointed at this server.
  Core::MainConfigs Manifest() const;
  // Serves the manifest and every file it lists: the shipped bytes, unless `replies` has others for a path.
  void Publish(const Core::MainConfigs& manifest, std::map<std::string, support::Reply> replies = {});
  // What a game that has fetched from this server before has in its folder: the manifest and its files.
  void Install(const std::string& writableFolder, const Core::MainConfigs& manifest) const;
  // The data files asked for, by their local paths.
  std::vector<std::string> Fetched() const;

  static std::string ShippedPath(const std::string& localPath);
  static bool IsShipped(const std::string& localPath);
  static std::string ShippedBytes(const std::string& localPath);
  static std::string Encode(const Core::MainConfigs& manifest);

  support::WebServer Web;
};

// The level file with level 1 given a different move limit.
std::string LevelFileWithMoves(int moves);
// The move limit of level 1 in the shipped level file.
int ShippedLevelMoves();
int CurrentLevelMoves();

}  // namespace services_test
