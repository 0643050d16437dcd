// Turns what happens on the bus into analytics events, and hands out the remote configuration values.
#pragma once

#include <any>
#include <map>
#include <string>

#include "core/enum_names.h"
#include "engine/net/remote_values.h"
#include "services/analytics_user_props.h"

namespace Core {

enum class Skill;
struct AnalyticsEvent;
struct BoardActionEvent;
struct GameStateEvent;
struct UIActionEvent;
struct UserDataActionEvent;
struct UserDataChangeCompeletedEvent;

class AnalyticsManager : public Object {
 public:
  using PropertyAttribute = Core::PropertyAttribute;
  using AnalyticsParameter = Core::AnalyticsParameter;
  using GeneralParramsGroup = Core::GeneralParramsGroup;
  using AnalyticsUserProps = Core::AnalyticsUserProps;

  enum class AnalyticsScreen {
    AfterSplashScreen,
    StartLoad,
    StartLoadConfig,
    LoadConfigFailed,
    ConfigLoadDone,
    EndLoad,
    screenWin,
    ScreenPlay,
    ScreenLevelInfoAfterWin,
    BackToHome
  };
  enum class AnalyticsUI {
    BtnWinContinue,
    BtnPlayLevelInfo,
    BtnCloseLevelInfo,
    PopOutOfMove,
    PopQuit,
    PopQuitCancel,
    PopQuitAccept,
    PopShop,
    ShopClaimPaid,
    ShopClaimFree
  };

  // --- Start-up.

  void AddEventListener();
  // Returns at once; the service starts in the next frame and then fetches the remote values.
  void Initialize();
  bool AnalyticsInitialized() const { return _analyticsInitialized; }

  engine::DependencyStatus DependencyStatus = engine::DependencyStatus::UnavailableOther;

  // --- Remote configuration. The getters answer the built-in defaults until the fetched values are active.

  // True from just before OnRemoteConfigReadyEvent, which is posted once and may come in the first frames.
  // A reader that subscribes after its creation asks this, and reads at once.
  static bool RemoteConfigLoaded();
  static const std::map<std::string, std::any>& RemoteDefaultConfigs();
  static std::int64_t GetConfigLongValue(const std::string& configName);
  static int GetConfigIntValue(const std::string& configName);
  // T is std::vector<int> or std::vector<LevelRewardSkills>.
  template <class T>
  static T GetJsonConfig(const std::string& configName);
  // The empty value of T when the key has no default.
  template <class T>
  static T GetDefaultValue(const std::string& configName) {
    const auto found = RemoteDefaultConfigs().find(configName);
    if (found == RemoteDefaultConfigs().end()) return T{};
    if constexpr (std::is_arithmetic_v<T>)
      return static_cast<T>(std::any_cast<int>(found->second));
    else
      return std::any_cast<T>(found->second);
  }

  // --- Events. A key that its table lacks sends nothing.

  void LogEvent(const std::string& eventName);
  void LogScreenEvent(AnalyticsScreen screen);
  void LogUIEvent(AnalyticsUI ui);
  void LogLevelEvent(const std::string& eventName, int level);
  void LogLevelEvent(const std::string& eventName, int level, Skill skill);
  void LogBtnSkillEvent(const std::string& eventName, Skill skill);
  void LoadTrackingInfo();

  AnalyticsUserProps UserInfo;

 private:
  void InitializeAnalytics();
  static void InitializeRemoteConfig();
  static void FetchDataAsync();
  static void FetchComplete(TaskEnd fetchTask);

  void OnUserLocalDataChangeCompleted(const UserDataChangeCompeletedEvent& event);
  void OnGameStateChange(const GameStateEvent& event);
  void UIActionHandler(const UIActionEvent& event);
  void BoardActionHandler(const BoardActionEvent& event);
  void UserDataActionHandler(const UserDataActionEvent& event);
  void AnalyticsEventHandler(const AnalyticsEvent& event);

  void LogView(const std::string& query);
  void LogPopup(const std::string& query);
  void LogLoading(const std::string& query);
  void LogPlay();
  void LogAttempt(const std::string& firstEvent, const std::string& replayEvent);
  void LogWinContinue();
  void LogSkillCast(const std::string& query);
  void LogShop(AnalyticsUI ui, const std::string& levelEvent);

  PropertyAttribute _currentViewProps{"view", ""};
  bool _analyticsInitialized = false;
  bool _finishLoaded = false;
  // Coins were taken for a skill whose OkSkill has not come yet.
  bool _isSkillPaid = false;
};

}  // namespace Core
