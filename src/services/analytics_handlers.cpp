// AnalyticsManager: which happenings on the bus send which events, and change which counters.
#include <fmt/format.h>

#include "board/board_controller.h"
#include "board/skill.h"
#include "core/events/events.h"
#include "core/game_const.h"
#include "core/game_director.h"
#include "data/user/user_manager.h"
#include "services/analytics_manager.h"
#include "ui/gui_manager.h"
#include "ui/tutorials/tutorial_manager.h"
#include "ui/view_type.h"

namespace Core {
namespace {

// The fill is a float, so a bar just short of 1 counts as full: 0.995 does, 0.98 does not.
constexpr float FullComboBar = 0.99f;
// Tutorials are counted from 1 here, as in the calls of HavePassedNUX.
constexpr int SkillTutorial = 2;

// Returns a copy, so the record that a handler reads stays the same while it sends its events.
// value() demands that there is a record.
UserLocalData Record() { return GameDirector::Instance().UserManager().UserLocalData().value(); }

// Not every query names the view it came from; without that key the answer is None, and the enum
// is not looked up.
ViewType FromView(const std::string& query) {
  const bool isGiven = query.find("fromView=") != std::string::npos;
  return isGiven ? Query::GetEnum<ViewType>("fromView", query) : ViewType::None;
}

}  // namespace

// The handlers are bound to this object, which must live as long as they are registered.
void AnalyticsManager::AddEventListener() {
  EventManager& events = GameDirector::Events();
  events.AddEventHandler<&AnalyticsManager::OnUserLocalDataChangeCompleted>(this);
  events.AddEventHandler<&AnalyticsManager::OnGameStateChange>(this);
  events.AddEventHandler<&AnalyticsManager::UIActionHandler>(this);
  events.AddEventHandler<&AnalyticsManager::BoardActionHandler>(this);
  events.AddEventHandler<&AnalyticsManager::UserDataActionHandler>(this);
  events.AddEventHandler<&AnalyticsManager::AnalyticsEventHandler>(this);
}

void AnalyticsManager::OnUserLocalDataChangeCompleted(const UserDataChangeCompeletedEvent&) {
  const UserLocalData record = Record();
  UserInfo.GPGroup.Level.SetValue(std::to_string(record.CurrentLevel));
  UserInfo.GPGroup.CurrentCoins.SetValue(std::to_string(record.Coin));
  // Coins going from 1000 to 1200 give "200"; spending gives a negative number.
  UserInfo.GPGroup.DeltaCoins.SetValue(std::to_string(record.Coin - record.PreviousCoin));
}

void AnalyticsManager::OnGameStateChange(const GameStateEvent& event) {
  // Only the first arrival at Home ends the loading; the flag keeps later returns from counting
  // another session.
  if (event.State != GameState::Home || _finishLoaded) return;
  UserInfo.GPGroup.SessionCount.Add(1);
  LogScreenEvent(AnalyticsScreen::EndLoad);
  _finishLoaded = true;
}

void AnalyticsManager::AnalyticsEventHandler(const AnalyticsEvent& event) { LogEvent(event.EventName); }

// "coin" is the change, not the balance: -100 adds 100 to SpendedCoins, and 0 leaves both totals
// alone.
void AnalyticsManager::UserDataActionHandler(const UserDataActionEvent& event) {
  if (event.Action != UserDataAction::ChangeCoin) return;
  const std::int64_t coin = Query::GetInt("coin", event.QueryStr);
  if (coin > 0) UserInfo.GPGroup.EarnedCoins.Add(coin);
  if (coin < 0) UserInfo.GPGroup.SpendedCoins.Add(-coin);

  // The win screen's event hangs on a coin change that arrives while Win is the current popup, not
  // on the popup's opening.
  if (GUIManager::State().CurrentPopup == ViewType::Win) {
    LogScreenEvent(AnalyticsScreen::screenWin);
    if (TutorialManager::HavePassedNUX(1)) LogEvent("tu1_end");
    if (TutorialManager::HavePassedNUX(2)) LogEvent("tu2_end");
  }

  const std::string source = Query::GetString("source", event.QueryStr);
  if (source == "shopPaid") LogShop(AnalyticsUI::ShopClaimPaid, "LvlShopClaimPaid");
  if (source == "shopFree") LogShop(AnalyticsUI::ShopClaimFree, "LvlShopClaimFree");
  // Remembered for LogSkillCast, so the purchase has to reach the bus before the cast that it pays
  // for.
  if (source == "skillPurchase") _isSkillPaid = true;
}

void AnalyticsManager::UIActionHandler(const UIActionEvent& event) {
  const std::string& query = event.QueryStr;
  switch (event.UIActionType) {
    case UIAction::ShowView: LogView(query); break;
    case UIAction::ShowWinCalculating: LogAttempt("LvlFirstWin", "LvlReplayWin"); break;
    case UIAction::ShowPopup: LogPopup(query); break;
    case UIAction::Loading: LogLoading(query); break;
    case UIAction::Play: LogPlay(); break;
    case UIAction::ComboPointChange:
      if (Query::GetFloat("point", query) >= FullComboBar) LogLevelEvent("LvlCombo", Record().CurrentLevel);
      break;
    // The combo's number becomes part of the name: 3 sends "merge_3".
    case UIAction::ShowComboFx: LogEvent(fmt::format("merge_{0}", Query::GetInt("combo", query))); break;
    case UIAction::BackToHome:
      if (FromView(query) == ViewType::PopupLevelInfo) LogUIEvent(AnalyticsUI::BtnCloseLevelInfo);
      LogScreenEvent(AnalyticsScreen::BackToHome);
      break;
    case UIAction::Back:
      // Only the HUD is looked at: a Back while the play HUD is up goes as a cancelled quit.
      if (GUIManager::State().CurrentHUD == ViewType::HUDPlay) LogUIEvent(AnalyticsUI::PopQuitCancel);
      break;
    case UIAction::WinContinue: LogWinContinue(); break;
    default: break;
  }
}

void AnalyticsManager::BoardActionHandler(const BoardActionEvent& event) {
  const std::string& query = event.QueryStr;
  switch (event.Type) {
    case BoardAction::OkSkill: LogSkillCast(query); break;
    case BoardAction::Move:
      // The board has not counted this move yet.
      if (GameDirector::Instance().BoardController().GetMoveLeft() <= 1)
        LogUIEvent(AnalyticsUI::PopOutOfMove);
      break;
    case BoardAction::Ability:
      // A skill that comes from a card had no button pressed for it, so it is no click.
      if (!Query::GetBool("fromCard", query))
        LogBtnSkillEvent("btnSkillClick", Query::GetEnum<Skill>("skill", query));
      break;
    default: break;
  }
}

void AnalyticsManager::LogView(const std::string& query) {
  _currentViewProps.SetValue(NameOf(Query::GetEnum<ViewType>("currentView", query)));
  // Goes to the client directly, because LogEvent has no way to add the view's name to the group's
  // parameters.
  PerRun<AnalyticsClient>().LogEvent(
      AnalyticsClient::ScreenNameKey,
      UserInfo.GPGroup.GetParameters({_currentViewProps.GetStringParameter()}));
}

// Reads the player's answer from the popup that opens: PopupQuitGame is the question,
// PopupLoseInfo stands for the yes.
void AnalyticsManager::LogPopup(const std::string& query) {
  switch (Query::GetEnum<ViewType>("popup", query)) {
    case ViewType::PopupLoseInfo: LogUIEvent(AnalyticsUI::PopQuitAccept); break;
    case ViewType::PopupShop: LogShop(AnalyticsUI::PopShop, "LvlShopShow"); break;
    case ViewType::PopupQuitGame: LogUIEvent(AnalyticsUI::PopQuit); break;
    default: break;
  }
}

void AnalyticsManager::LogLoading(const std::string& query) {
  const int percent = Query::GetInt("percent", query);
  // Both marks are compared exactly, so the loader must report 1 and 100 themselves; a 50 sends
  // nothing.
  if (percent == 100) LogScreenEvent(AnalyticsScreen::ConfigLoadDone);
  if (percent == 1) {
    LogScreenEvent(AnalyticsScreen::StartLoad);
    LogScreenEvent(AnalyticsScreen::StartLoadConfig);
  }
}

void AnalyticsManager::LogPlay() {
  // Counted before the events below, since each of them reads the group's parameters when it is
  // sent.
  UserInfo.GPGroup.StartLvlCount.Add(1);
  if (GUIManager::State().CurrentHUD == ViewType::HUDPlay) LogUIEvent(AnalyticsUI::BtnPlayLevelInfo);
  LogAttempt("LvlFirstStart", "LvlReplay");
  LogScreenEvent(AnalyticsScreen::ScreenPlay);
}

// A start is announced before the record counts it, so the second start of a level still goes as a first.
void AnalyticsManager::LogAttempt(const std::string& firstEvent, const std::string& replayEvent) {
  const UserLocalData record = Record();
  // A play count of 0 or 1 goes as a first attempt, 2 or more as a replay. Starts and wins share
  // this limit.
  const bool isReplay = record.LevelPlayCount >= 2;
  if (isReplay) UserInfo.GPGroup.ReplayCount.Add(1);
  LogLevelEvent(isReplay ? replayEvent : firstEvent, record.CurrentLevel);
}

void AnalyticsManager::LogWinContinue() {
  // With a tutorial still to play, neither of the two screens below is announced.
  if (TutorialManager::HaveNUXToPlay()) return;
  LogUIEvent(AnalyticsUI::BtnWinContinue);
  // A LevelIndex equal to the limit still counts as leading to the level info; only a greater one
  // leads Home.
  LogScreenEvent(Record().LevelIndex > GameConst::PassedLevelToHome
                     ? AnalyticsScreen::BackToHome
                     : AnalyticsScreen::ScreenLevelInfoAfterWin);
}

void AnalyticsManager::LogSkillCast(const std::string& query) {
  // Taken and cleared before any return, so that a payment counts for one cast only. Left set, it
  // would let the next Shuffle's early OkSkill pass as paid. For a bought Shuffle the first
  // OkSkill finds false and is dropped, the purchase sets the flag, and the OkSkill after it is
  // logged.
  const bool wasPaid = std::exchange(_isSkillPaid, false);
  const auto skill = Query::GetEnum<Skill>("skill", query);
  // A cast from a card is not a purchase; it is logged only as a step of the skill tutorial.
  if (Query::GetBool("fromCard", query)) {
    if (TutorialManager::IsNUXPlaying(SkillTutorial)) LogEvent("tu2_skill_success");
    return;
  }
  // The guide confirms a Shuffle with an OkSkill of its own, before the payment, which may yet fail.
  if (skill == Skill::Shuffle && !wasPaid) return;
  LogLevelEvent("LvlBuyKill", Record().CurrentLevel, skill);
  LogBtnSkillEvent("btnSkillSuccess", skill);
}

void AnalyticsManager::LogShop(AnalyticsUI ui, const std::string& levelEvent) {
  LogUIEvent(ui);
  // The shop can also open outside a level, and then only the general event is sent, as there is
  // no level to name.
  if (GameDirector::Instance().GameState() == GameState::Playing)
    LogLevelEvent(levelEvent, Record().CurrentLevel);
}

}  // namespace Core
