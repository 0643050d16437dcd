// The director's way from its creation to the home screen: the one place that fixes the order of start-up.
#include <fmt/format.h>

#include "core/game_director.h"
#include "core/logging/core_logger.h"
#include "core/pooling/spawn_manager.h"
#include "core/util/small_helpers.h"
#include "data/game_data_manager.h"
#include "data/user/user_manager.h"
#include "engine/platform/clock.h"
#include "services/analytics_manager.h"
#include "services/asset_manager.h"
#include "services/social_sdk_manager.h"
#include "ui/gui_manager.h"

namespace Core {
namespace {

constexpr int FramesPerSecond = 60;
constexpr int MostFramesForSdks = 3;
// Below this level index, the loading screen stays a little longer.
constexpr int FirstSeasonedLevelIndex = 10;
constexpr float LongerLoadingSeconds = 0.5f;

void GoHome() { GameDirector::SetState(GameState::Home); }

const char* TextOf(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void GameDirector::OnCreate() {
  Clock::SetTargetFrameRate(FramesPerSecond);
  PersistentSingleton::OnCreate();
  // A second director is about to be destroyed, and must not subscribe the shared services again.
  if (!IsInstance()) return;

  engine::Log::RemoveCallback(HandleLog);
  engine::Log::AddCallback(HandleLog);
  GameDataManager().AddEventListener();
  AnalyticsManager().AddEventListener();
  AnalyticsManager().Initialize();
  SocialSdkManager().Initialize();
}

void GameDirector::OnFirstFrame() { StartRoutine(StartUp()); }

Routine GameDirector::StartUp() {
  co_await NextFrame();
  SetState(Core::GameState::Initialzing);
  // A manager that cannot load a template fails the application, so this wait is never endless.
  co_await Until([this] { return GUIManager().IsGUIReady() && SpawnManager().IsReady(); });

  SetState(Core::GameState::Loading);
  co_await Wait3rdSDK();
  co_await AssetManager().DownloadMainConfig();
  if (ShouldShowLoadingTutLonger()) co_await DUltil::GetWaitForSeconds(LongerLoadingSeconds);
  co_await GameDataManager().Init(GoHome);
}

Routine GameDirector::Wait3rdSDK() {
  for (int frames = 0; frames < MostFramesForSdks; ++frames) {
    if (AnalyticsManager().AnalyticsInitialized() && SocialSdkManager().IsInitialized()) co_return;
    co_await NextFrame();
  }
  CoreLogger::LogWarning(fmt::format("3rdSDK init failed: {0} | {1}",
                                     TextOf(AnalyticsManager().AnalyticsInitialized()),
                                     TextOf(SocialSdkManager().IsInitialized())));
}

bool GameDirector::ShouldShowLoadingTutLonger() const {
  return UserManager().UserLocalData().value().LevelIndex < FirstSeasonedLevelIndex;
}

}  // namespace Core
