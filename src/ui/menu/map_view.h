// The map page: a tall picture that scrolls up and down, and hands sideways drags to the pager.
#pragma once

#include "ui/menu/menu_page.h"
#include "ui/scroll/nested_scroll_rect.h"

namespace Core {

class MapView : public MenuPage {
 public:
  // Set by the scene.
  Handle<NestedScrollRect> _nestedScroll;

 protected:
  void OnFirstFrame() override;
};

}  // namespace Core
