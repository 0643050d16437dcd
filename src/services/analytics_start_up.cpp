// AnalyticsManager: starting the service, and the stored counters.
#include "core/game_const.h"
#include "core/game_director.h"
#include "core/logging/core_logger.h"
#include "data/storage/file_handler.h"
#include "services/analytics_manager.h"

template <>
struct engine::StoredLayout<Core::PropertyAttribute> {
  using R = Core::PropertyAttribute;
  // The names are written out as text, apart from the members they point to.
  static constexpr std::tuple Properties{Property{"Key", &R::Key}, Property{"Value", &R::Value}};
};

template <>
struct engine::StoredLayout<Core::GeneralParramsGroup> {
  using R = Core::GeneralParramsGroup;
  static constexpr std::tuple Properties{
      Property{"Level", &R::Level},
      Property{"EventAccum", &R::EventAccum},
      Property{"CurrentCoins", &R::CurrentCoins},
      Property{"DeltaCoins", &R::DeltaCoins},
      Property{"StartLvlCount", &R::StartLvlCount},
      Property{"FailedLvlCount", &R::FailedLvlCount},
      Property{"BuyMoveCount", &R::BuyMoveCount},
      Property{"ReplayCount", &R::ReplayCount},
      Property{"SpendedCoins", &R::SpendedCoins},
      Property{"EarnedCoins", &R::EarnedCoins},
      Property{"SessionCount", &R::SessionCount},
  };
};

template <>
struct engine::StoredLayout<Core::AnalyticsUserProps> {
  // Builds on the two layouts above. A specialization has to be declared before the first use that
  // would instantiate it, so the inner types come first.
  static constexpr std::tuple Properties{Property{"GPGroup", &Core::AnalyticsUserProps::GPGroup}};
};

namespace Core {

// The counters are loaded at once, while the service waits for the answer of the dependency check.
// Any status but Available is logged as an error and goes no further, so this path then starts no
// remote fetch and the getters stay with their defaults.
void AnalyticsManager::Initialize() {
  LoadTrackingInfo();
  PerRun<AnalyticsClient>().CheckDependencies([manager = Handle(this)](engine::DependencyStatus status) {
    // Kept before the branch, so that a failed check can be read from outside too.
    manager->DependencyStatus = status;
    if (status == engine::DependencyStatus::Available)
      manager->InitializeAnalytics();
    else
      CoreLogger::LogError(std::string("The analytics service cannot start: ") + NameOf(status));
  });
}

// Without a stored record, every counter starts at "0".
void AnalyticsManager::LoadTrackingInfo() {
  UserInfo = GameDirector::FileHandler()
                 .Load<AnalyticsUserProps>(GameConst::UserTrackingInfoKey, GameConst::UserTrackingInfoFile,
                                           SaveType::Cloud)
                 .value_or(AnalyticsUserProps{});
}

void AnalyticsManager::InitializeAnalytics() {
  PerRun<AnalyticsClient>().SetCollectionEnabled(true);
  UserInfo = {};
  // Raised before the first screen event, so AnalyticsInitialized already answers true while that
  // is logged.
  _analyticsInitialized = true;
  LogScreenEvent(AnalyticsScreen::AfterSplashScreen);
  InitializeRemoteConfig();
}

}  // namespace Core
