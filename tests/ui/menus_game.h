// A returning player's game without a window, settled on its home page, and what it posted on the UI bus.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "playtest/driver.h"
#include "support/ui_action_log.h"
#include "ui/state.h"

namespace Core {
enum class UIAction;
class View;
}  // namespace Core

namespace menus_test {

// Fixtures derive from it beside testing::Test; a parameterised test makes one of its own.
class MenusGame {
 public:
  // Without a record, it plays on the one that the folder of `options` holds.
  explicit MenusGame(const std::optional<Core::UserLocalData>& record = playtest::ReturningPlayer(5),
                     const scene::GameOptions& options = {});

  static const Core::State& Ui();
  static Core::UserLocalData Record();
  static Core::View& ViewOf(Core::ViewType type);
  // The main menu's pages stand on the pager: they are seen while it is.
  static bool IsPagerShown();
  // The page that stands in the middle of the screen.
  static Core::ViewType PageInFront();
  // What a tap would reach now.
  std::set<std::string> Buttons() const;

  // Presses and lets everything that follows run out.
  void Press(const std::string& path);
  void Settle() { _driver.Settle(); }

  // The queries of that action posted since they were last taken.
  std::vector<std::string> TakePosted(Core::UIAction action);

  playtest::Driver _driver;

 private:
  engine::Handle<support::UIActionLog> _log;
};

}  // namespace menus_test
