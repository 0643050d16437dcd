// Makes the scroll view on its node settle on one item, after every drag and on request.
#pragma once

#include "core/prelude.h"
#include "engine/canvas/scroll_view.h"

namespace Core {

class SnapToClosestItem : public Component, public DragHandler {
 public:
  // Set by the scene.
  // The point to which items are brought.
  Handle<engine::Node> _snapTarget;
  // Its children are the items.
  Handle<engine::Node> _scrollViewContentRoot;
  float _snapDuration = 0.3f;
  // The speed, in screen pixels a second, beyond which even a short drag moves on by one item.
  float _flickInertia = 300;
  // An item that is never snapped to.
  Handle<engine::Node> _ignoreRecursiveSnap;

  Signal<engine::Node&> OnSnapToItem;
  Signal<const PointerEvent&> OnItemBeginDrag;
  Signal<engine::Node&> OnStartSnapToItem;

  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void SnapToItem(engine::Node* item, bool instant);
  // To the next item for a direction above 0, else to the previous one; both wrap round.
  void SnapToItemWithoutDrag(int direction);
  // An index outside the items starts no snap.
  void SnapToItemWithoutDragByIndex(int index);
  void UpdateSnapDuration(float speed) { _snapDuration = speed; }

  // With a single item, it also switches the view's horizontal scrolling off for good.
  bool CanDrag();
  // The earlier sibling wins a tie. Null without items.
  engine::Node* FindClosestItemToSnapTarget() const;

 protected:
  void OnCreate() override { _scrollRect = Node().Get<ScrollView>(); }

 private:
  int ItemCount() const { return static_cast<int>(_scrollViewContentRoot->Children().size()); }
  engine::Node* ItemAt(int index) const;
  // By how many items the release of a drag throws the view on: -1, 0 or 1.
  int FlickStep(const PointerEvent& event) const;
  void SnapAndForgetDrag(engine::Node* item);

  Handle<ScrollView> _scrollRect;
  // Empty between drags.
  Handle<engine::Node> _dragStartClosestItem;
};

}  // namespace Core
