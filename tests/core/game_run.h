// The whole game, built from its shipped data into a fresh player's folder, with a record of its states.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "engine/application.h"
#include "engine/platform/temp_folder.h"
#include "scene/game_scene.h"

namespace Core {

// Every game state that the director publishes, as (state, previous state).
class StateLog {
 public:
  StateLog() { GameDirector::Events().AddEventHandler(&Record); }
  ~StateLog() { GameDirector::Events().RemoveEventHandler(&Record); }

  static std::vector<std::pair<GameState, GameState>>& States() {
    static std::vector<std::pair<GameState, GameState>> states;
    return states;
  }

 private:
  static void Record(const GameStateEvent& event) { States().emplace_back(event.State, event.PreviousState); }
};

struct GameRun {
  explicit GameRun(scene::GameOptions options = {}, bool hasWindow = false)
      : Application(Settings(options, hasWindow)) {
    StateLog::States().clear();
    scene::BuildGame(options);
  }

  GameDirector& Director() const { return GameDirector::Instance(); }

  // Runs frames until the game has entered `state`, for at most `seconds` of game time. False when it quits
  // before.
  bool StepUntil(GameState state, double seconds = 30) {
    for (int frame = 0; frame < seconds / engine::Application::FixedStep; ++frame) {
      if (!StateLog::States().empty() && StateLog::States().back().first == state) return true;
      if (engine::Application::ExitCode()) return false;
      Application.Step();
    }
    return false;
  }
  bool StepUntilHome() { return StepUntil(GameState::Home); }

  engine::TempFolder PlayerFolder;
  engine::Application Application;
  StateLog States;

 private:
  engine::AppSettings Settings(scene::GameOptions& options, bool hasWindow) {
    options.App.WritableFolder = PlayerFolder.Path();
    options.App.HasWindow = hasWindow;
    return options.App;
  }
};

}  // namespace Core
