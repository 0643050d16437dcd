/*
 * Finds the item nearest to the snap target and has ScrollRectExtensions centre it. The first
 * movement of a drag records the closest item, and the release compares it with the one closest by
 * then. Releases and requests without a drag all end in SnapAndForgetDrag, which clears the record
 * so that the next drag can set it anew.
 */
#include "ui/scroll/snap_to_closest_item.h"

#include <algorithm>

#include "engine/platform/clock.h"
#include "ui/scroll/scroll_rect_extensions.h"

namespace Core {

void SnapToClosestItem::OnDrag(const PointerEvent& event) {
  // Once an item is recorded, later movements of the drag stop here, so the signal is not
  // repeated.
  if (!CanDrag() || _dragStartClosestItem) return;
  _dragStartClosestItem = FindClosestItemToSnapTarget();
  OnItemBeginDrag(event);
}

void SnapToClosestItem::OnEndDrag(const PointerEvent& event) {
  if (!CanDrag()) return;
  engine::Node* target = FindClosestItemToSnapTarget();
  // A drag that has reached another item settles there; only one still at its first item can be
  // flicked on. The clamp prevents wrapping: from index 4 of 5, a step of 1 stays at 4.
  if (target && target == _dragStartClosestItem.Get())
    target = ItemAt(std::clamp(target->SiblingIndex() + FlickStep(event), 0, ItemCount() - 1));
  SnapAndForgetDrag(target);
}

int SnapToClosestItem::FlickStep(const PointerEvent& event) const {
  const float moved = _scrollRect->Horizontal ? event.Delta.x : event.Delta.y;
  // Turns the speed into a distance for this frame: 300 at 0.02 seconds is about 6 pixels, so a
  // last movement of -8 gives 1, 8 gives -1 and 4 gives 0.
  const float flick = _flickInertia * Clock::DeltaTime();
  if (moved < -flick) return 1;
  return moved > flick ? -1 : 0;
}

void SnapToClosestItem::SnapToItem(engine::Node* item, bool instant) {
  // Null ends here, so callers can pass on a search result unchecked.
  if (!item || item == _ignoreRecursiveSnap.Get()) return;
  OnStartSnapToItem(*item);
  ScrollRectExtensions::CenterOnItem(
      _scrollRect, item, instant ? 0 : _snapDuration,
      [self = Handle(this)](engine::Node& reached) { self->OnSnapToItem(reached); });
}

void SnapToClosestItem::SnapToItemWithoutDrag(int direction) {
  engine::Node* target = FindClosestItemToSnapTarget();
  // Adding ItemCount() - 1 steps back without going negative: with 5 items, index 0 leads to 4 % 5
  // = 4. If a drag has already reached another item, that one is taken without a step.
  if (target && (!_dragStartClosestItem || target == _dragStartClosestItem.Get()))
    target = ItemAt((target->SiblingIndex() + (direction > 0 ? 1 : ItemCount() - 1)) % ItemCount());
  SnapAndForgetDrag(target);
}

void SnapToClosestItem::SnapToItemWithoutDragByIndex(int index) { SnapAndForgetDrag(ItemAt(index)); }

void SnapToClosestItem::SnapAndForgetDrag(engine::Node* item) {
  SnapToItem(item, false);
  _dragStartClosestItem = nullptr;
}

bool SnapToClosestItem::CanDrag() {
  if (ItemCount() != 1) return true;
  _scrollRect->Horizontal = false;
  return false;
}

engine::Node* SnapToClosestItem::FindClosestItemToSnapTarget() const {
  const auto& items = _scrollViewContentRoot->Children();
  // std::ranges::min must not be given an empty range.
  if (items.empty()) return nullptr;
  // Squared distances rank the items just as true ones would, without a square root.
  return std::ranges::min(items, {}, [target = _snapTarget->WorldPosition()](const engine::Node* item) {
    const Vec2 apart = item->WorldPosition() - target;
    return apart.x * apart.x + apart.y * apart.y;
  });
}

engine::Node* SnapToClosestItem::ItemAt(int index) const {
  return index >= 0 && index < ItemCount() ? _scrollViewContentRoot->Children()[index] : nullptr;
}

}  // namespace Core
