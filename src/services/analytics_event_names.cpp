// AnalyticsManager: the names under which events are sent.
#include <fmt/format.h>

#include "board/skill.h"
#include "services/analytics_manager.h"

namespace Core {
namespace {

using Screen = AnalyticsManager::AnalyticsScreen;
using UI = AnalyticsManager::AnalyticsUI;

// The strings are what the analytics service receives, so changing one starts a new event there. A
// value without a row is not sent at all.
const std::map<Screen, std::string> _screenEventDic{
    {Screen::AfterSplashScreen, "after_splash_screen"},
    {Screen::StartLoad, "start_load"},
    {Screen::StartLoadConfig, "start_load_config"},
    {Screen::LoadConfigFailed, "load_config_failed"},
    {Screen::ConfigLoadDone, "config_load_done"},
    {Screen::EndLoad, "end_load"},
    {Screen::screenWin, "screen_win"},
    {Screen::ScreenPlay, "screen_play"},
    {Screen::ScreenLevelInfoAfterWin, "screen_level_info_after_win"},
    {Screen::BackToHome, "back_to_home"},
};

const std::map<UI, std::string> _uiEventDic{
    {UI::BtnWinContinue, "button_win_continue"},
    {UI::BtnPlayLevelInfo, "button_play_level_info"},
    {UI::BtnCloseLevelInfo, "button_close_level_info"},
    {UI::PopOutOfMove, "pop_out_of_move"},
    {UI::PopQuit, "pop_quit"},
    {UI::PopQuitCancel, "pop_quit_cancel"},
    {UI::PopQuitAccept, "pop_quit_accept"},
    {UI::PopShop, "shop_show"},
    {UI::ShopClaimPaid, "shop_claim_paid"},
    {UI::ShopClaimFree, "shop_claim_free"},
};

// {0} is the level, {1} the skill.
const std::map<std::string, std::string> _levelEvents{
    {"LvlFirstStart", "lv_{0}_first_start"},
    {"LvlFirstWin", "lv_{0}_first_win"},
    {"LvlReplay", "lv_{0}_replay"},
    {"LvlReplayWin", "lv_{0}_replay_win"},
    {"LvlCombo", "lv_{0}_combo"},
    {"LvlBuyKill", "lv_{0}_buy_{1}"},
    {"LvlShopShow", "lv_{0}_shop_show"},
    {"LvlShopClaimPaid", "lv_{0}_shop_claim_paid"},
    {"LvlShopClaimFree", "lv_{0}_shop_claim_free"},
};

// Here {0} is the skill, unlike in the level table, because these events carry no level.
const std::map<std::string, std::string> _btnSkillEvents{
    {"btnSkillClick", "btn_skill_{0}_click"},
    {"btnSkillSuccess", "btn_skill_{0}_success"},
};

// `Key` is deduced from both the table and the key, so the two must agree exactly.
template <class Key, class... Args>
void LogFromTable(AnalyticsManager& manager, const std::map<Key, std::string>& table, const Key& key,
                  const Args&... args) {
  // A key that is not in the table sends nothing and reports nothing, so a misspelt name goes
  // unnoticed. The pattern is known only at run time, hence fmt::runtime: "LvlCombo" with level 7
  // becomes "lv_7_combo". An argument that the pattern does not use is ignored, but a placeholder
  // without an argument makes fmt throw.
  if (const auto row = table.find(key); row != table.end())
    manager.LogEvent(fmt::format(fmt::runtime(row->second), args...));
}

}  // namespace

// The table lookups all end here, and the group's parameters are read at the moment of sending. A
// counter must therefore be changed before the event that should carry it.
void AnalyticsManager::LogEvent(const std::string& eventName) {
  PerRun<AnalyticsClient>().LogEvent(eventName, UserInfo.GPGroup.GetParameters({}));
}

void AnalyticsManager::LogScreenEvent(AnalyticsScreen screen) {
  LogFromTable(*this, _screenEventDic, screen);
}

void AnalyticsManager::LogUIEvent(AnalyticsUI ui) { LogFromTable(*this, _uiEventDic, ui); }

// Only for patterns without {1}; "LvlBuyKill" needs the overload that takes a skill.
void AnalyticsManager::LogLevelEvent(const std::string& eventName, int level) {
  LogFromTable(*this, _levelEvents, eventName, level);
}

void AnalyticsManager::LogLevelEvent(const std::string& eventName, int level, Skill skill) {
  LogFromTable(*this, _levelEvents, eventName, level, NameOf(skill));
}

void AnalyticsManager::LogBtnSkillEvent(const std::string& eventName, Skill skill) {
  LogFromTable(*this, _btnSkillEvents, eventName, NameOf(skill));
}

}  // namespace Core
