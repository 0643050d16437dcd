/*
 * Runs a game for the menu tests and reads back what it shows. The constructor builds the driver,
 * starts the log of UI actions and lets start-up settle, so a test begins on a screen at rest.
 * Presses go through the driver, while the static readers ask the game's own singletons and
 * therefore need a game that is already running.
 */
#include "menus_game.h"

#include <cmath>
#include <limits>

#include "core/game_director.h"
#include "data/user/user_manager.h"
#include "engine/canvas/pointer.h"
#include "engine/canvas/scroll_view.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "playtest/buttons.h"
#include "ui/gui_manager.h"
#include "ui/menu/main_menu_item.h"
#include "ui/menu/main_menu_scoller.h"

namespace menus_test {
using namespace Core;

MenusGame::MenusGame(const std::optional<UserLocalData>& record, const scene::GameOptions& options)
    : _driver(options, record) {
  // The log starts before the settling, so it can also hold actions posted while start-up runs
  // out.
  _log = support::UIActionLog::Start();
  _driver.Settle();
}

const State& MenusGame::Ui() { return GUIManager::State(); }

UserLocalData MenusGame::Record() { return GameDirector::Instance().UserManager().UserLocalData().value(); }

View& MenusGame::ViewOf(ViewType type) {
  return Require(playtest::Driver::Gui()->FindView(type), "a view of type " + NameOf(type));
}

bool MenusGame::IsPagerShown() {
  return Require(playtest::Driver::Gui()->MainScroll().Node().Find<MainMenuScoller>(), "the pager")
      .IsActive();
}

// Takes the page whose centre is nearest to the middle. On a screen 540 wide, centres at -270, 270
// and 810 lie 540, 0 and 540 from 270, so the second page wins. Without pages the answer is None.
ViewType MenusGame::PageInFront() {
  const float middle = PerRun<Screen>().Size().x / 2;
  ViewType nearest = ViewType::None;
  float distance = std::numeric_limits<float>::max();
  for (const engine::Node* page : playtest::Driver::Gui()->MainScroll().Content->Children()) {
    const float apart = std::abs(ScreenCenterOf(*page).x - middle);
    if (apart < distance) {
      distance = apart;
      nearest = Require(page->Find<MainMenuItem>(), "a page").ViewType();
    }
  }
  return nearest;
}

std::set<std::string> MenusGame::Buttons() const {
  std::set<std::string> paths;
  for (const playtest::ButtonSpot& button : playtest::ReachableButtons(PerRun<Screen>().Height))
    paths.insert(button.Path);
  return paths;
}

void MenusGame::Press(const std::string& path) {
  _driver.Press(path);
  _driver.Settle();
}

std::vector<std::string> MenusGame::TakePosted(UIAction action) { return _log->Take({action}); }

}  // namespace menus_test
