/*
 * Writes the player's coins and level each time the page is shown or rendered, and opens the level
 * popup on play.
 */
#include "ui/menu/home_view.h"

#include "core/util/string_util.h"
#include "ui/gui_manager.h"
#include "ui/navigation.h"

namespace Core {

void HomeView::OnFirstFrame() {
  _btnPlay->Clicked.Add([] { Navigation::ShowPopup(ViewType::PopupLevelInfo); });
}

void HomeView::Render() {
  // The record must be present by now, as value() is taken without a check.
  const UserLocalData player = GUIManager::State().UserLocalData().value();
  _currentCoinText->SetText(StringUtil::FormatNumber(player.Coin, false));
  _levelText->SetText("Level " + std::to_string(player.LevelIndex));
}

void HomeView::Show() {
  MenuPage::Show();
  Render();
}

}  // namespace Core
