/*
 * Keeps one current index for both ways of changing page. ShowIndex stores the index before it
 * starts the scroll, so a snap reported for that page is ignored. A snap to another page, as after
 * a drag, stores its index and posts the change of view. When the snap ends, the current page is
 * told that it is fully shown.
 */
#include "ui/menu/main_menu_scoller.h"

#include "ui/navigation.h"

namespace Core::inline FrameworkHelper {

void MainMenuScoller::OnCreate() {
  View::OnCreate();
  _scroll = Node().Get<ScrollView>();
  _snapToItemHelper = Node().Get<SnapToClosestItem>();
  _snapToItemHelper->OnStartSnapToItem.Add([this](engine::Node& item) { OnStartSnapToItem(item); });
  _snapToItemHelper->OnSnapToItem.Add([this](engine::Node& item) { OnSnapToItem(item); });
}

void MainMenuScoller::ShowIndex(int index) {
  SetActive(true);
  if (index == _currentIndex) return;
  // Switches the pages on before the scroll starts; empty entries are passed over.
  for (const Handle<MainMenuItem>& page : _childMenuItems)
    if (page) page->View().SetActive(true);
  _currentIndex = index;
  _snapToItemHelper->SnapToItemWithoutDragByIndex(index);
}

void MainMenuScoller::CheckChildViews() {
  const engine::Node& content = *_scroll->Content;
  if (!_childMenuItems.empty() && _childMenuItems.size() == content.Children().size()) return;
  // Ordering must come before reading, because positions in _childMenuItems are used as sibling
  // indices.
  ReOrderByDefaultIndex();
  _childMenuItems.clear();
  for (const engine::Node* child : content.Children())
    _childMenuItems.emplace_back(child->Find<MainMenuItem>());
}

void MainMenuScoller::ReOrderByDefaultIndex() {
  int position = 0;
  for (const MainMenuItem* page : Node().FindAllBelow<MainMenuItem>()) {
    if (!page->Node().IsActiveInScene()) continue;
    // `position` counts active pages only, moved or not. Default indices 0, 2, 1 leave the first
    // page alone, move the second to 2 and then set the third to 1, which gives 0, 1, 2.
    if (page->DefaultIndex() != position++) page->Node().SetSiblingIndex(page->DefaultIndex());
  }
}

void MainMenuScoller::ShowView(ViewType view) { Navigation::ShowView(view); }

void MainMenuScoller::OnStartSnapToItem(engine::Node& item) {
  if (item.SiblingIndex() == _currentIndex) return;
  _currentIndex = item.SiblingIndex();
  // The list must cover the content's children by now, or at() throws.
  ShowView(_childMenuItems.at(_currentIndex)->ViewType());
}

void MainMenuScoller::OnSnapToItem(engine::Node&) { _childMenuItems.at(_currentIndex)->OnShowComplete(); }

}  // namespace Core::inline FrameworkHelper
