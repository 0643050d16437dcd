// AnalyticsManager: the run's one fetch of the remote values, and their getters.
#include <fmt/chrono.h>

#include <algorithm>
#include <limits>

#include "board/combo_handler.h"
#include "board/level_reward_skills.h"
#include "core/events/events.h"
#include "core/game_director.h"
#include "core/logging/core_logger.h"
#include "data/storage/file_utilities.h"
#include "services/analytics_manager.h"
#include "ui/hud/game_play_hud.h"

template <>
struct engine::StoredLayout<Core::RewardSkill> {
  using R = Core::RewardSkill;
  static constexpr std::tuple Properties{Property{"SkillId", &R::SkillId}, Property{"Amount", &R::Amount}};
};

template <>
struct engine::StoredLayout<Core::LevelRewardSkills> {
  using R = Core::LevelRewardSkills;
  static constexpr std::tuple Properties{Property{"Level", &R::Level},
                                         Property{"RewardSkills", &R::RewardSkills}};
};

namespace Core {
namespace {

using Numbers = std::vector<int>;
using Grants = std::vector<LevelRewardSkills>;

// One state for the run. IsLoaded decides whether the getters read Client or the built-in
// defaults.
struct RemoteConfig {
  RemoteValues Client;
  bool IsLoaded = false;
};

RemoteValues& Client() { return PerRun<RemoteConfig>().Client; }

// The pointer form of any_cast gives null on another type, so the value is tried as each list in
// turn. What remains must be exactly an int: a default of another type, even a long, throws
// std::bad_any_cast here.
std::string ToJson(const std::any& value) {
  if (const auto* numbers = std::any_cast<Numbers>(&value))
    return FileUtilities::JSONSerializer.ToJson(*numbers);
  if (const auto* grants = std::any_cast<Grants>(&value))
    return FileUtilities::JSONSerializer.ToJson(*grants);
  return std::to_string(std::any_cast<int>(value));
}

void OnActivated(bool /*changed*/) {
  CoreLogger::Log("LastFetchStatus: Success");
  // Set before the event goes out, so that a handler that calls a getter already reads the fetched
  // values. The event is posted even when the activation changed nothing.
  PerRun<RemoteConfig>().IsLoaded = true;
  GameDirector::Events().HandleEvent(OnRemoteConfigReadyEvent{});
}

}  // namespace

const std::map<std::string, std::any>& AnalyticsManager::RemoteDefaultConfigs() {
  // The type stored here is the type to ask for: GetDefaultValue casts a list to exactly T and
  // reads a number as int, and a mismatch throws.
  static const std::map<std::string, std::any> defaults{
      {"MoveReward", GamePlayHUD::BuiltInRewardFactor},
      {"ComboLevel",
       Numbers(ComboHandler::BuiltInFullComboPoint.begin(), ComboHandler::BuiltInFullComboPoint.end())},
      {"ComboPoint", Numbers(ComboHandler::BuiltInComboPoint.begin(), ComboHandler::BuiltInComboPoint.end())},
      {"AddCardSkillBeginLevel", LevelRewardSkills::DefaultRemoteConfig()},
  };
  return defaults;
}

void AnalyticsManager::InitializeRemoteConfig() {
  RemoteValues::Values defaults;
  for (const auto& [key, value] : RemoteDefaultConfigs()) defaults[key] = ToJson(value);
  Client().SetDefaults(std::move(defaults), [] { CoreLogger::Log("Remote Config initialized"); });
  FetchDataAsync();
}

void AnalyticsManager::FetchDataAsync() {
  // Puts the getters back on the defaults until OnActivated runs.
  PerRun<RemoteConfig>().IsLoaded = false;
  Client().Fetch(0, &AnalyticsManager::FetchComplete);
}

// How the task ended is only logged; the status of the last fetch decides. Without Success nothing
// is activated, so IsLoaded stays false, no ready event is posted and the getters keep answering
// the defaults.
void AnalyticsManager::FetchComplete(TaskEnd fetchTask) {
  if (fetchTask == TaskEnd::Canceled) CoreLogger::Log("Canceled");
  if (fetchTask == TaskEnd::Faulted) CoreLogger::Log("Faulted");
  if (fetchTask == TaskEnd::Completed) CoreLogger::Log("IsCompleted");

  const FetchInfo& fetch = Client().LastFetch();
  if (fetch.Status == FetchStatus::Success) {
    Client().Activate(OnActivated);
  } else if (fetch.Status == FetchStatus::Pending) {
    CoreLogger::Log("Latest Fetch call still pending.");
  } else if (fetch.Failure == FetchFailure::Throttled) {
    CoreLogger::Log(fmt::format("Fetch throttled until {:%F %T} UTC", fmt::gmtime(fetch.ThrottledUntil)));
  } else if (fetch.Failure == FetchFailure::Error) {
    CoreLogger::Log("Fetch failed for unknown reason");
  }
}

bool AnalyticsManager::RemoteConfigLoaded() { return PerRun<RemoteConfig>().IsLoaded; }

// Before loading, a key without a default gives 0.
std::int64_t AnalyticsManager::GetConfigLongValue(const std::string& configName) {
  return RemoteConfigLoaded() ? Client().Integer(configName) : GetDefaultValue<std::int64_t>(configName);
}

int AnalyticsManager::GetConfigIntValue(const std::string& configName) {
  // Cutting off the upper bits could turn a large reward into a fine.
  using Limits = std::numeric_limits<int>;
  // 3000000000 becomes 2147483647 here, where a bare cast would give -1294967296. The type is
  // named because the bounds are int and the value is 64 bits wide.
  return static_cast<int>(
      std::clamp<std::int64_t>(GetConfigLongValue(configName), Limits::min(), Limits::max()));
}

template <class T>
T AnalyticsManager::GetJsonConfig(const std::string& configName) {
  if (RemoteConfigLoaded()) {
    if (auto value = FileUtilities::JSONSerializer.TryMap<T>(Client().Text(configName)))
      return std::move(*value);
    CoreLogger::LogWarning("Json parse from remote config failed: " + configName);
  }
  // Reached before the values are loaded and also when the fetched text does not parse, so one bad
  // remote value costs only its own key.
  return GetDefaultValue<T>(configName);
}

// The template's body is visible only in this source file, so a further type needs its own line
// here or its callers will not link.
template Numbers AnalyticsManager::GetJsonConfig<Numbers>(const std::string&);
template Grants AnalyticsManager::GetJsonConfig<Grants>(const std::string&);

}  // namespace Core
