// The whole game in a test process, without a window, in a writable folder of the test's own, with a record
// of the states that it walks through. Header-only, for the test folders that link the scene and the playtest
// driver.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/game_controller.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "engine/application.h"
#include "playtest/driver.h"
#include "support/state_log.h"
#include "support/waiting.h"
#include "ui/gui_manager.h"
#include "ui/view.h"

namespace support {

class GameRun {
 public:
  // Without a folder it plays in a fresh temporary one. Without a record it starts as a new player, or on the
  // record that the folder holds.
  explicit GameRun(const std::string& writableFolder = {}, scene::GameOptions options = {},
                   const std::optional<Core::UserLocalData>& record = playtest::ReturningPlayer(1))
      : _driver(WithFolder(writableFolder, std::move(options)), record) {}

  engine::Application& App() { return _driver.App(); }
  playtest::Driver& Driver() { return _driver; }
  static Core::GameDirector& Director() { return Core::GameDirector::Instance(); }
  static Core::GameState State() { return Director().GameState(); }
  // Every state published since the game was built.
  static const auto& States() { return StateLog::States(); }

  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition) {
    return support::StepUntil(App(), condition);
  }
  // Runs frames until the game has entered `state`, for at most `seconds` of game time. False when it quits
  // before.
  [[nodiscard]] bool StepUntilEntered(Core::GameState state, double seconds = 30) {
    for (int frame = 0; frame < seconds / engine::Application::FixedStep; ++frame) {
      if (!States().empty() && States().back().first == state) return true;
      if (engine::Application::ExitCode()) return false;
      App().Step();
    }
    return false;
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
  // The director publishes its first state in the game's second frame, so the log, made after the game,
  // misses none.
  StateLog _states;
};

}  // namespace support
