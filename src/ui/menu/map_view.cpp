/*
 * Registers the menu's main scroller as a parent of the map's own scroll.
 */
#include "ui/menu/map_view.h"

#include "core/game_director.h"
#include "ui/gui_manager.h"

namespace Core {

void MapView::OnFirstFrame() {
  _nestedScroll->AddParent(&GameDirector::Instance().GUIManager().MainScroll());
}

}  // namespace Core
