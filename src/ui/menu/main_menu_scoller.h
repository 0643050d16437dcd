// The pager that holds the pages of the main menu side by side.
#pragma once

#include <vector>

#include "ui/menu/main_menu_item.h"
#include "ui/scroll/snap_to_closest_item.h"

namespace Core::inline FrameworkHelper {

class MainMenuScoller : public View {
 public:
  void Render() override {}
  // At once: a change of page hides the pager and shows it again within one frame.
  void Hide() override { SetActive(false); }

  // Shows the pager and scrolls to the page at that sibling position.
  void ShowIndex(int index);
  // Reads the pages afresh when their number has changed.
  void CheckChildViews();
  // One pass, not a sort: pages that arrive badly shuffled can stay out of order.
  void ReOrderByDefaultIndex();
  void ShowView(ViewType view);

 protected:
  void OnCreate() override;

 private:
  void OnStartSnapToItem(engine::Node& item);
  void OnSnapToItem(engine::Node& item);

  std::vector<Handle<MainMenuItem>> _childMenuItems;
  int _currentIndex = 0;
  Handle<ScrollView> _scroll;
  Handle<SnapToClosestItem> _snapToItemHelper;
};

}  // namespace Core::inline FrameworkHelper
