/*
 * Runs a whole game for the HUD tests and records what it posts. The constructor starts the game
 * and hooks three handlers to the event bus, Play puts the player on a level drawn in text, and
 * Press works the buttons as a player would. The handlers are plain functions, so what they see
 * goes to one static Posts that all HudGame objects share. The constructor and Play empty it, so
 * Grants, Posted and Reported tell of the time since then.
 */
#include "hud_game.h"

#include <algorithm>

#include "board/ability_handler.h"
#include "core/events/events.h"
#include "core/events/query.h"
#include "core/game_director.h"
#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"
#include "pack/project_content.h"
#include "playtest/buttons.h"
#include "ui/gui_manager.h"

namespace hud_test {

using namespace Core;

namespace {

struct Posts {
  std::vector<Grant> Grants;
  std::vector<std::pair<UIAction, std::string>> Actions;
  std::vector<std::string> Reports;
};

Posts& Seen() {
  static Posts posts;
  return posts;
}

void OnUserData(const UserDataActionEvent& event) {
  // Other changes to the record are dropped, so Grants holds coin changes alone, those that take
  // coins included.
  if (event.Action != UserDataAction::ChangeCoin) return;
  const std::string& query = event.QueryStr;
  Seen().Grants.push_back({Query::GetInt("coin", query), Query::GetString("source", query)});
}

void OnUIAction(const UIActionEvent& event) {
  Seen().Actions.emplace_back(event.UIActionType, event.QueryStr);
}

void OnAnalytics(const AnalyticsEvent& event) { Seen().Reports.push_back(event.EventName); }

// Turns the one-line notation into lines: "2 2 / . ." with '/' becomes two rows.
std::string Replaced(std::string_view text, char from, const std::string& to) {
  std::string result;
  for (const char c : text) result += c == from ? to : std::string(1, c);
  return result;
}

// Looks through the buttons reachable at this moment and gives the full path of the first that
// ends so. A short ending may fit several.
std::optional<std::string> Find(const std::string& ending) {
  for (const playtest::ButtonSpot& button :
       playtest::ReachableButtons(engine::PerRun<engine::Screen>().Height))
    if (button.Path.ends_with(ending)) return button.Path;
  return std::nullopt;
}

}  // namespace

HudGame::HudGame(const std::optional<UserLocalData>& record,
                 const std::function<void(const std::string& folder)>& prepare)
    : _driver({}, record) {
  // Emptied before the handlers are added, so the posts of the first Settle are kept. The prepare
  // step writes its files before that Settle too.
  Seen() = {};
  if (prepare) prepare(_driver.DataFolder());
  GameDirector::Events().AddEventHandler(&OnUserData);
  GameDirector::Events().AddEventHandler(&OnUIAction);
  GameDirector::Events().AddEventHandler(&OnAnalytics);
  _driver.Settle();
}

HudGame::~HudGame() = default;

void HudGame::Play(std::string_view picture, std::string_view settings,
                   const std::function<void(LevelDefinition&)>& change) {
  std::string source = Replaced(settings, ';', "\n") + "\n";
  // Unless the settings speak of drops, none fall, and the board holds only what the picture and
  // the swipes put there.
  if (source.find("drops") == std::string::npos) source += "drops none\n";
  source += "board\n" + Replaced(picture, '/', "\n") + "\n";
  // A number of its own, so that no stored copy of an earlier one stands in for it, and one that the price
  // tables still reach.
  const int level = 100 + ++_levels;
  LevelDefinition definition = pack::ParseLevel(source);
  // For what the text can't say: the change is made on the parsed level, before it is written.
  if (change) change(definition);
  pack::WriteLevelFile(_driver.DataFolder(), {{level, std::move(definition)}});
  // Emptied before the level starts, so posts made while it opens and settles are counted.
  Seen() = {};
  _driver.Play(level);
  _driver.Settle();
}

GamePlayHUD& HudGame::Hud() {
  // The cast gives null when the view is missing or of another type, and Require gets that null
  // along with the name to report.
  return Require(
      dynamic_cast<GamePlayHUD*>(GameDirector::Instance().GUIManager().FindView(ViewType::HUDPlay)),
      "the HUD");
}

int HudGame::Charges(Skill skill) {
  // Stays 0 if the call leaves it alone, as its result isn't looked at.
  int charges = 0;
  GameDirector::Instance().AbilityHandler().TryToGetFreeSkill(skill, charges);
  return charges;
}

void HudGame::Press(const std::string& ending) {
  const std::optional<std::string> path = Find(ending);
  // On a miss this returns from Press only, and the calling test runs on.
  ASSERT_TRUE(path) << "nothing to press like " << ending << " among" << Reachable();
  _driver.Press(*path);
  _driver.Settle();
}

bool HudGame::CanPress(const std::string& ending) const { return Find(ending).has_value(); }

std::string HudGame::Reachable() {
  std::string text;
  for (const playtest::ButtonSpot& button :
       playtest::ReachableButtons(engine::PerRun<engine::Screen>().Height))
    text += "\n  " + button.Path;
  return text;
}

std::vector<Grant> HudGame::Grants(std::string_view source) const {
  std::vector<Grant> grants;
  // Keeps the order in which the grants were posted.
  std::ranges::copy_if(Seen().Grants, std::back_inserter(grants),
                       [&](const Grant& grant) { return grant.Source == source; });
  return grants;
}

std::vector<std::string> HudGame::Reported() { return Seen().Reports; }

std::vector<std::string> HudGame::Posted(UIAction action) const {
  std::vector<std::string> queries;
  for (const auto& [type, query] : Seen().Actions)
    if (type == action) queries.push_back(query);
  return queries;
}

}  // namespace hud_test
