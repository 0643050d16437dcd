/*
 * Moves a page into the pager and passes the page's show and hide calls on to it.
 */
#include "ui/menu/main_menu_item.h"

#include "ui/gui_manager.h"
#include "ui/menu/main_menu_scoller.h"

namespace Core::inline FrameworkHelper {

void MainMenuItem::Init() {
  _view = Node().Get<Core::View>();
  GUIManager::AssignToScroller(Node());
  // The search goes upwards, so the node must already have been moved into the pager.
  _scroller = Node().FindAbove<MainMenuScoller>();
  _scroller->CheckChildViews();
}

void MainMenuItem::Show() {
  // Covers a Show that comes before OnCreate has called Init.
  if (!_scroller) Init();
  _scroller->ShowIndex(Node().SiblingIndex());
}

void MainMenuItem::Hide() { _scroller->Hide(); }

}  // namespace Core::inline FrameworkHelper
