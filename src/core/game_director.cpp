/*
 * Gives the game one place to reach its shared services and its state. The static getters hand out
 * per-run objects, while the asset handler and the log viewer's target are held by the director
 * and made when first needed. SetState records the old state and then announces both on the bus.
 */
#include "core/game_director.h"

#include "core/assets/asset_handler.h"
#include "core/logging/core_logger.h"
#include "core/logging/tessik_target.h"
#include "data/game_data_manager.h"
#include "data/storage/keyed_file_handler.h"
#include "data/user/user_manager.h"
#include "services/analytics_manager.h"
#include "services/social_sdk_manager.h"

namespace Core {

EventManager& GameDirector::Events() { return PerRun<EventManager>(); }

IFileHandler& GameDirector::FileHandler() { return PerRun<KeyedFileHandler>(); }

GameDataManager& GameDirector::GameDataManager() { return PerRun<Core::GameDataManager>(); }

AnalyticsManager& GameDirector::AnalyticsManager() { return PerRun<Core::AnalyticsManager>(); }

SocialSdkManager& GameDirector::SocialSdkManager() { return PerRun<Core::SocialSdkManager>(); }

IAssetHandler& GameDirector::AssetHandler() {
  if (!_assetHandler) _assetHandler = std::make_shared<AsyncAssetHandler>();
  return *_assetHandler;
}

// Only these four are checked, so the getters of other managers may still throw when this is true.
bool GameDirector::IsValid() {
  const GameDirector& director = Instance();
  return director._gameController && director._spawnManager && director._guiManager &&
         director._boardController;
}

void GameDirector::SetState(Core::GameState state) {
  GameDirector& director = Instance();
  // Both fields are updated before the event goes out, so a handler that asks the director already
  // sees the new state.
  director._previousState = std::exchange(director._gameState, state);
  Events().HandleEvent(GameStateEvent(state, director._previousState));
}

void GameDirector::HandleLog(const std::string& logString, const std::string& stackTrace, LogKind type) {
  if (type == LogKind::Warning || type == LogKind::Log) {
    CoreLogger::SendToTarget({type, logString});
  } else {
    // Every other kind is sent as Error, with the stack trace starting on a new line.
    CoreLogger::SendToTarget({LogKind::Error, logString + '\n' + stackTrace});
  }
}

void GameDirector::SetTessikIp(const std::string& ip) {
  // The target is registered with the logger once, and later calls only redirect it. _tessikPort
  // is therefore read just when the target is made, where 0 selects the default port.
  if (_tessikTarget) {
    _tessikTarget->SetIp(ip);
  } else {
    _tessikTarget = std::make_shared<TessikTarget>(ip, _tessikPort ? _tessikPort : TessikTarget::DefaultPort);
    CoreLogger::AddTarget(_tessikTarget);
  }
  UserManager().SetTessikIp(ip);
}

void GameDirector::OnDestroy() {
  if (_tessikTarget) _tessikTarget->CloseConnection();
}

}  // namespace Core
