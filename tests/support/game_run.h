// The whole game in a test process, for a player past the tutorials, in a writable folder of the test's own.
// Header-only, for the test folders that link the scene and the playtest driver.
#pragma once

#include <functional>
#include <string>

#include "core/game_controller.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "playtest/driver.h"
#include "support/web_server.h"
#include "ui/gui_manager.h"
#include "ui/view.h"

namespace support {

class GameRun {
 public:
  explicit GameRun(const std::string& writableFolder, scene::GameOptions options = {},
                   const Core::UserLocalData& record = playtest::ReturningPlayer(1))
      : _driver(WithFolder(writableFolder, std::move(options)), record) {}

  engine::Application& App() { return _driver.App(); }
  playtest::Driver& Driver() { return _driver; }
  static Core::GameDirector& Director() { return Core::GameDirector::Instance(); }
  static Core::GameState State() { return Director().GameState(); }

  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition) {
    return support::StepUntil(App(), condition);
  }
  // True once the game is Home, the loading panel has gone and the current level is loaded.
  [[nodiscard]] bool ReachHome() {
    return StepUntil([] {
      return State() == Core::GameState::Home && !Director().GUIManager()._loading->IsActive() &&
             Core::GameDataManager::LevelDefinition() != nullptr;
    });
  }
  // Starts the current level, as the level information popup's button does, and lets the board settle.
  [[nodiscard]] bool Play() {
    Director().GameController().PlayGame();
    return StepUntil([] { return State() == Core::GameState::Playing && playtest::Driver::Board(); });
  }

 private:
  static scene::GameOptions WithFolder(const std::string& folder, scene::GameOptions options) {
    options.App.WritableFolder = folder;
    return options;
  }

  playtest::Driver _driver;
};

}  // namespace support
