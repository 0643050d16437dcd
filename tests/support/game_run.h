// The whole game in a test process, in a writable folder of the test's own, run on the fixed step.
// Header-only, for the test folders that link the scene.
#pragma once

#include <functional>
#include <string>

#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/pooling/object_to_pool.h"
#include "data/game_data_manager.h"
#include "engine/application.h"
#include "engine/scene/templates.h"
#include "scene/board/board_scene.h"
#include "scene/game_scene.h"
#include "support/web_server.h"
#include "ui/gui_manager.h"
#include "ui/view.h"

namespace support {

class GameRun {
 public:
  explicit GameRun(const std::string& writableFolder, scene::GameOptions options = {})
      : _app(WithFolder(writableFolder, options.App)) {
    scene::BuildGame(options);
    // Where the board's templates are not in the game yet, an empty pooled object stands in for each.
    for (const std::string& name : scene::RegisterBoardTemplates())
      if (!engine::Templates::Exists(name))
        engine::Templates::Register(name, [](engine::Node& root) { root.Add<Core::ObjectToPool>(); });
  }

  engine::Application& App() { return _app; }
  static Core::GameDirector& Director() { return Core::GameDirector::Instance(); }
  static Core::GameState State() { return Director().GameState(); }
  // The board takes part in a level.
  static bool HasBoard() { return Director()._boardController.Get() != nullptr; }

  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition) {
    return support::StepUntil(_app, condition);
  }
  // True once the game is Home, the loading panel has gone and the current level is loaded.
  [[nodiscard]] bool ReachHome() {
    return StepUntil([] {
      return State() == Core::GameState::Home && !Director().GUIManager()._loading->IsActive() &&
             Core::GameDataManager::LevelDefinition() != nullptr;
    });
  }
  // Starts the current level, as the level information popup's button does.
  [[nodiscard]] bool Play() {
    Director().GameController().PlayGame();
    return StepUntil([] { return State() == Core::GameState::Playing; });
  }

 private:
  static engine::AppSettings WithFolder(const std::string& folder, engine::AppSettings settings) {
    settings.WritableFolder = folder;
    return settings;
  }

  engine::Application _app;
};

}  // namespace support
