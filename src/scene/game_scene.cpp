/*
 * Builds the whole game as one tree of nodes and wires its parts together. BuildGame creates the
 * director first, then hangs the managers on child nodes of the root and stores them in the
 * director's fields, through which other parts reach them. The order matters: a later builder may
 * read what an earlier step stored, as BuildBoard does with the UI camera. Cameras, template pools
 * and sprite atlases are set up on the way.
 */
#include "scene/game_scene.h"

#include <algorithm>

#include "board/ability_handler.h"
#include "board/board_controller.h"
#include "board/combo_handler.h"
#include "board/purchase_manager.h"
#include "board/star_reward_handler.h"
#include "core/debug_controller.h"
#include "core/escape_handler.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "data/user/user_manager.h"
#include "engine/canvas/pointer.h"
#include "engine/net/service_addresses.h"
#include "engine/platform/screen.h"
#include "engine/render/atlas.h"
#include "engine/scene/per_run.h"
#include "engine/scene/scene.h"
#include "scene/board/board_scene.h"
#include "scene/draw_order.h"
#include "scene/hud/hud_scene.h"
#include "scene/menus/gui_scene.h"
#include "scene/screen_preparation.h"
#include "scene/sound_scene.h"
#include "services/asset_manager.h"

namespace scene {
namespace {

using namespace Core;

// Connects to the log viewer as soon as there is a player's record to keep its address in.
class LogViewerLink : public Component {
 public:
  explicit LogViewerLink(std::string host) : _host(std::move(host)) {}

 protected:
  void OnFrame() override {
    // Until the record exists the component stays enabled and asks again on the next frame.
    if (!GameDirector::Instance().UserManager().UserLocalData()) return;
    // Switched off before the call, so that the address is handed over once.
    SetEnabled(false);
    GameDirector::Instance().SetTessikIp(_host);
  }

 private:
  std::string _host;
};

template <class Manager>
Manager& AddManager(Node& root, const char* name) {
  return root.AddChild(name).Add<Manager>();
}

// The game camera and the UI camera both come from here, so they start with the same size and
// background.
Camera& AddCamera(Node& root, const char* name) {
  Camera& camera = root.AddChild(name).Add<Camera>();
  // The board's own rule would show only its base width across, and leave the pool's rim off the sides of a
  // 9:16 or narrower screen; so such a screen starts wide enough for the pool.
  const Vec2 screen = PerRun<Screen>().Size();
  // The size is half the height in view, so half the wanted width, 3.32, is multiplied by height
  // over width: 540x960 gives 5.90 and 1080x2520 gives 7.75. The default applies wherever it is
  // larger.
  camera.SetOrthographicSize(
      std::max(BoardController::OrthographicSizeDefault, ShownWidth / 2 * screen.y / screen.x));
  camera.Background = Color::Hex(0x0B5566);
  return camera;
}

GameController& BuildGameController(Node& root) {
  auto& controller = AddManager<GameController>(root, "GameController");
  controller._gameCamera = AddCamera(root, "GameCamera");
  // Off at the start, so that presses do not reach the pieces until a skill needs a choice.
  controller._gameCamera->Node().Add<WorldRaycaster>().SetEnabled(false);
  controller._uICamera = AddCamera(root, "UICamera");
  controller._gameSpeed = 3.6f;
  controller._uiAnimSpeed = 0.4f;
  controller._easeType = Easing::OutCubic;
  controller._mergeEaseType = Easing::OutQuad;
  controller._mergeObjSortOrder = DrawOrder::Piece;
  controller._winValue = 2048;
  controller._objScaleratio = 1;
  return controller;
}

SpawnManager& BuildSpawnManager(Node& root) {
  auto& spawner = AddManager<SpawnManager>(root, "SpawnManager");
  // A braced list is evaluated left to right, so board, menu and HUD templates are registered in
  // that order while their names are gathered. A template whose name is not answered, such as the
  // selection marker, gets no entry here.
  for (const auto& names : {RegisterBoardTemplates(), RegisterMenuTemplates(), RegisterHudTemplates()})
    for (const std::string& name : names) spawner._poolPrefs.push_back({name});
  spawner._obStacleAtlas = &Atlas::Load("Obstacles");
  spawner._statusAtlas = &Atlas::Load("Status");
  spawner._boardObjAtlas = &Atlas::Load("BoardObjects");
  spawner._mapChipAtlas = &Atlas::Load("MapChips");
  spawner._atlasForData = {&Atlas::Load("DataAtlas_1"), &Atlas::Load("Ground")};
  return spawner;
}

}  // namespace

void BuildGame(const GameOptions& options) {
  // Set before the scene is built, so that no manager is created ahead of them. An option that was
  // not given passes an empty address.
  SetServiceAddresses({options.AnalyticsUrl, options.ConfigUrl});

  // The managers subscribe in this order, and so hear of every event in this order.
  Scene::Build("Game", Scene::Root(), [&options](Node& root) {
    auto& director = AddManager<GameDirector>(root, "GameDirector");
    // BuildBoard asks the director for this controller's UI camera, so it has to be stored before
    // that call.
    director._gameController = BuildGameController(root);
    director._spawnManager = BuildSpawnManager(root);
    director._userManager = AddManager<UserManager>(root, "UserManager");
    director._assetManager = AddManager<AssetManager>(root, "AssetManager");
    director._purchaseManager = AddManager<PurchaseManager>(root, "PurchaseManager");
    BuildGui(root, director);
    director._abilityHandler = AddManager<AbilityHandler>(root, "AbilityHandler");
    director._comboHandler = AddManager<ComboHandler>(root, "ComboHandler");
    director._starRewardHandler = AddManager<StarRewardHandler>(root, "StarRewardHandler");
    BuildBoard(root, director);
    BuildTutorials(root, director);
    BuildSound(root, director);

    root.Add<ScreenPreparation>()._levelAtlases = {&Atlas::Load("BoardObjects"), &Atlas::Load("Obstacles"),
                                                   &Atlas::Load("Status"),       &Atlas::Load("Ground"),
                                                   &Atlas::Load("DataAtlas_1"),  &Atlas::Load("Hud"),
                                                   &Atlas::Load("Effects"),      &Atlas::Load("Ui")};
    root.Add<EscapeHandler>();
    root.Add<DebugController>();
    if (!options.LogViewer.empty()) root.Add<LogViewerLink>(options.LogViewer);
  });
}

}  // namespace scene
