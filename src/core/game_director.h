// The root of the game: it locates every manager and service, owns the game state and runs start-up.
#pragma once

#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "core/singleton.h"
#include "engine/platform/log.h"

namespace Core {

class AbilityHandler;
class AnalyticsManager;
class AssetManager;
class BoardController;
class ComboHandler;
class GUIManager;
class GameController;
class GameDataManager;
class IAssetHandler;
class IFileHandler;
class PurchaseManager;
class SocialSdkManager;
class SoundManager;
class SoundPalette;
class SpawnManager;
class StarRewardHandler;
class TutorialManager;
class UserManager;
inline namespace FrameworkHelper {
class TessikTarget;
}

class GameDirector : public PersistentSingleton<GameDirector> {
 public:
  // Set by the scene.
  Handle<Core::SpawnManager> _spawnManager;
  Handle<Core::GameController> _gameController;
  Handle<Core::GUIManager> _guiManager;
  Handle<Core::BoardController> _boardController;
  Handle<Core::AbilityHandler> _abilityHandler;
  Handle<Core::AssetManager> _assetManager;
  Handle<Core::StarRewardHandler> _starRewardHandler;
  Handle<Core::PurchaseManager> _purchaseManager;
  Handle<Core::UserManager> _userManager;
  Handle<Core::SoundPalette> _soundPalette;
  Handle<Core::SoundManager> _soundManager;
  Handle<Core::TutorialManager> _tutorialManager;
  Handle<Core::ComboHandler> _comboHandler;

  // Each throws when the scene lacks that manager.
  Core::SpawnManager& SpawnManager() const { return Require(_spawnManager.Get(), "the SpawnManager"); }
  Core::GameController& GameController() const {
    return Require(_gameController.Get(), "the GameController");
  }
  Core::GUIManager& GUIManager() const { return Require(_guiManager.Get(), "the GUIManager"); }
  Core::BoardController& BoardController() const {
    return Require(_boardController.Get(), "the BoardController");
  }
  Core::AbilityHandler& AbilityHandler() const {
    return Require(_abilityHandler.Get(), "the AbilityHandler");
  }
  Core::AssetManager& AssetManager() const { return Require(_assetManager.Get(), "the AssetManager"); }
  Core::StarRewardHandler& StarRewardHandler() const {
    return Require(_starRewardHandler.Get(), "the StarRewardHandler");
  }
  Core::PurchaseManager& PurchaseManager() const {
    return Require(_purchaseManager.Get(), "the PurchaseManager");
  }
  Core::UserManager& UserManager() const { return Require(_userManager.Get(), "the UserManager"); }
  Core::SoundPalette& SoundPalette() const { return Require(_soundPalette.Get(), "the SoundPalette"); }
  Core::SoundManager& SoundManager() const { return Require(_soundManager.Get(), "the SoundManager"); }
  Core::TutorialManager& TutorialManager() const {
    return Require(_tutorialManager.Get(), "the TutorialManager");
  }
  Core::ComboHandler& ComboHandler() const { return Require(_comboHandler.Get(), "the ComboHandler"); }

  // Made on first use and kept for the run.
  static EventManager& Events();
  static IFileHandler& FileHandler();
  static Core::GameDataManager& GameDataManager();
  static Core::AnalyticsManager& AnalyticsManager();
  static Core::SocialSdkManager& SocialSdkManager();
  IAssetHandler& AssetHandler();

  // The game controller, the spawn manager, the GUI manager and the board all exist.
  static bool IsValid();

  Core::GameState GameState() const { return _gameState; }
  Core::GameState PreviousState() const { return _previousState; }
  // Publishes a GameStateEvent, also when the state stays the same.
  static void SetState(Core::GameState state);

  // Streams the engine's log to the viewer on that host. The player's record must be loaded.
  void SetTessikIp(const std::string& ip);
  // The viewer's port, when it listens on another than its usual one (`TessikTarget::DefaultPort`), as a
  // test's viewer does.
  int _tessikPort = 0;
  static void HandleLog(const std::string& logString, const std::string& stackTrace, LogKind type);

  bool ShouldShowLoadingTutLonger() const;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  Routine StartUp();
  static Routine Wait3rdSDK();

  std::shared_ptr<IAssetHandler> _assetHandler;
  std::shared_ptr<TessikTarget> _tessikTarget;
  Core::GameState _gameState = Core::GameState::Initialzing;
  Core::GameState _previousState = Core::GameState::Initialzing;
};

}  // namespace Core
