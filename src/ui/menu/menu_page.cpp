/*
 * Finds the page's MainMenuItem on first use and keeps it, so that its completion signal is
 * connected just once.
 */
#include "ui/menu/menu_page.h"

namespace Core {

MainMenuItem& MenuPage::MainMenuItem() {
  if (!_mainMenuItem) {
    _mainMenuItem = Node().Get<Core::MainMenuItem>();
    _mainMenuItem->OnShowCompleted.Add([this] { OnShowComplete(); });
  }
  return *_mainMenuItem;
}

}  // namespace Core
