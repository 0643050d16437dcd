// What the pointer can hit, and how presses, clicks and drags reach components.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/scene/signal.h"

namespace engine {

// Positions are screen pixels.
struct PointerEvent {
  Vec2 Position{0};
  Vec2 PressPosition{0};
  // Since the previous event; at the end of a drag, the last movement if that was a moment ago.
  Vec2 Delta{0};
};

// Makes its node's box solid for the pointer. Nothing else is: pictures and texts let the pointer through.
// The topmost area in drawing order is hit, even when it is transparent. Outside a canvas, an area can be
// hit only while the main camera has an enabled WorldRaycaster.
class HitArea : public Component {
 public:
  // When absent, that of the nearest canvas above, or 0.
  std::optional<int> SortingOrder;
};

class WorldRaycaster : public Component {};

// A press goes to the nearest node, from the one hit upward, with running components of this kind, and
// there to each of them. Events are delivered before the frame's OnFrame hooks.
class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Once the press has travelled farther than a tap does. It is a drag now, and will not click; it stays
  // down until OnPointerUp, unless a drag handler elsewhere takes it.
  virtual void OnClickCancelled(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, when the press never travelled farther than a tap does and ends over the same handler.
  virtual void OnClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

// Found in the same way, once a press has moved a little.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

// Passes the presses on its hit area to listeners.
class PointerRelay : public HitArea, public PressHandler {
 public:
  Signal<> Down, Up, Clicked;

  void OnPointerDown(const PointerEvent&) override { Down(); }
  void OnPointerUp(const PointerEvent&) override { Up(); }
  void OnClick(const PointerEvent&) override { Clicked(); }
};

// The area that a press at that screen position would hit now, or null.
HitArea* HitTest(Vec2 pixel);
// Where the centre of the node's box is on the screen.
Vec2 ScreenCenterOf(const Node& node);

// The frame loop's part: delivers what the pointer did in this frame.
void DispatchPointer();

}  // namespace engine
