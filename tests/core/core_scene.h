// A small game of the core alone: the director with its spawn manager, game controller and player's record,
// three pooled templates, and a record of the actions posted. The director's own start-up does not run.
#pragma once

#include <gtest/gtest.h>

#include "core/effects/collect_item_fx.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "data/user/user_manager.h"
#include "engine/application.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace Core {

class CoreScene : public testing::Test {
 protected:
  CoreScene() {
    engine::Templates::Register("CellObject", [](engine::Node& root) { root.Add<ObjectToPool>(); });
    engine::Templates::Register("GoalObj", [](engine::Node& root) { root.Add<UIObjectToPool>(); });
    engine::Templates::Register("CollectFx", [](engine::Node& root) {
      root.Add<CollectItemFx>()._model = root.Add<engine::SpriteView>();
    });
    engine::Scene::Build("Game", engine::Scene::Root(), [this](engine::Node& root) {
      engine::Node& directorNode = root.AddChild("GameDirector");
      // Asleep, so that its start-up, which needs the whole game, never begins.
      directorNode.SetActive(false);
      GameDirector& director = directorNode.Add<GameDirector>();
      director._spawnManager = _spawner = &root.AddChild("SpawnManager").Add<SpawnManager>();
      director._gameController = _controller = &root.AddChild("GameController").Add<GameController>();
      director._userManager = root.AddChild("UserManager").Add<UserManager>();
      _spawner->_poolPrefs = {{"CellObject"}, {"GoalObj"}, {"CollectFx"}};
    });
    GameDirector::Events().AddEventHandler<&CoreScene::Hear>(this);
    GameDirector::Events().AddEventHandler<&CoreScene::HearUserData>(this);
    GameDirector::Events().AddEventHandler<&CoreScene::HearState>(this);
    GameDirector::SetState(GameState::Initialzing);
    while (!_spawner->IsReady()) _app.Step();
    Posted.clear();
  }

  ObjectToPool& Take(std::string_view key) { return _spawner->GetPoolObject(key); }
  bool IsTaken(const ObjectToPool& obj) const {
    return std::ranges::count(_spawner->ActiveObjects(), Handle(obj)) == 1;
  }

  engine::TempFolder _playerFolder;
  engine::Application _app{{.WritableFolder = _playerFolder.Path()}};
  SpawnManager* _spawner = nullptr;
  GameController* _controller = nullptr;
  // The queries of the UI and user-data actions, and the game states, in the order posted.
  std::vector<std::string> Posted;

 private:
  void Hear(const UIActionEvent& event) { Posted.push_back(event.QueryStr); }
  void HearUserData(const UserDataActionEvent& event) { Posted.push_back(event.QueryStr); }
  void HearState(const GameStateEvent& event) { Posted.push_back("State " + NameOf(event.State)); }
};

}  // namespace Core
