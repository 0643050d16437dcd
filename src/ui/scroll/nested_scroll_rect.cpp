/*
 * Routes drags between a scroll view and its parent. Pointer events go to the current state, which
 * calls back into the InvokeBase methods to move this view or the InvokeParent methods to move the
 * parent; the latter meet in PassToParent. The remaining tests tell a state when to switch.
 * OnCreate has to run before the first drag, because it creates the states and enters the first
 * one.
 */
#include "ui/scroll/nested_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "ui/scroll/snap_to_closest_item.h"

namespace Core {
namespace {

// Travel counts from the press, not from the last event, and one axis is enough. With a threshold
// of (0, 50), a travel of (200, 30) gives false and (0, 51) gives true.
bool HasTravelled(const PointerEvent& event, Vec2 threshold) {
  const Vec2 travel = event.Position - event.PressPosition;
  return (threshold.x > 0 && std::abs(travel.x) > threshold.x) ||
         (threshold.y > 0 && std::abs(travel.y) > threshold.y);
}

}  // namespace

void NestedScrollRect::OnCreate() {
  ScrollView::OnCreate();
  const Vec2 screen = PerRun<Screen>().Size();
  // A ratio of 0.05 on a screen 1000 pixels wide gives 50. The ratios are read only here, so
  // changing them later does not move the thresholds.
  _ignoreParentThreshold = IgnoreParentRatioThreshold * screen;
  _ignoreSelfThreshold = IgnoreSelfRatioThreshold * screen;
  CreateStates();
  // No drag is under way, so the event is empty; the normal state does nothing with it on entry.
  SetState(*_normalState, {});
}

void NestedScrollRect::AddParent(ScrollView* parent) {
  // The cast gives null for a plain scroll view, which is then kept in the other handle. A null
  // parent clears all three handles.
  _parentNestedScrollRect = dynamic_cast<NestedScrollRect*>(parent);
  _parentScrollRect = _parentNestedScrollRect ? nullptr : parent;
  _parentSnapToClosestItem = parent ? parent->Node().Find<SnapToClosestItem>() : nullptr;
}

void NestedScrollRect::SetState(IState& state, const PointerEvent& event) {
  if (_currentState) _currentState->OnExit();
  // The new state is in place before OnEnter runs, so an event that comes back to this view during
  // entry already reaches it.
  _currentState = &state;
  state.OnEnter(event);
}

void NestedScrollRect::OnChildBeginDragInLimit(const PointerEvent& event) {
  // An accepted event passes through this view's own current state, so it may travel on to the
  // next parent.
  if (HasChainOptions(ChainOption::HandleChildReachesLimitAreaEvent)) OnBeginDrag(event);
}

void NestedScrollRect::OnChildDragInLimit(const PointerEvent& event) {
  if (HasChainOptions(ChainOption::HandleChildReachesLimitAreaEvent)) OnDrag(event);
}

void NestedScrollRect::OnChildEndDragInLimit(const PointerEvent& event) {
  if (HasChainOptions(ChainOption::HandleChildReachesLimitAreaEvent)) OnEndDrag(event);
}

// A nested parent gets the child step and handles it by its own flags and state; a plain one gets
// the drag step directly. Without a parent the event is dropped.
void NestedScrollRect::PassToParent(const PointerEvent& event, ChildStep ofNested, DragStep ofPlain,
                                    DragStep ofSnap) {
  if (_parentNestedScrollRect) {
    (*_parentNestedScrollRect.*ofNested)(event);
  } else if (_parentScrollRect) {
    (*_parentScrollRect.*ofPlain)(event);
    // The limit methods pass no snap step, so the snap hears nothing of their drags.
    if (ofSnap && _parentSnapToClosestItem) (*_parentSnapToClosestItem.*ofSnap)(event);
  }
}

// The InvokeParent option is not asked for here; a nested parent decides by its own option whether
// to accept.
void NestedScrollRect::InvokeParentDragInLimit(const PointerEvent& event) {
  PassToParent(event, &NestedScrollRect::OnChildDragInLimit, &DragHandler::OnDrag);
}

void NestedScrollRect::InvokeParentBeginDragInLimit(const PointerEvent& event) {
  PassToParent(event, &NestedScrollRect::OnChildBeginDragInLimit, &DragHandler::OnBeginDrag);
}

void NestedScrollRect::InvokeParentEndDragInLimit(const PointerEvent& event) {
  PassToParent(event, &NestedScrollRect::OnChildEndDragInLimit, &DragHandler::OnEndDrag);
}

void NestedScrollRect::InvokeParentDrag(const PointerEvent& event) {
  if (HasChainOptions(ChainOption::InvokeParent))
    PassToParent(event, &NestedScrollRect::OnChildDrag, &DragHandler::OnDrag, &DragHandler::OnDrag);
}

void NestedScrollRect::InvokeParentBeginDrag(const PointerEvent& event) {
  // The snap learns that a drag has begun from its first movement.
  if (HasChainOptions(ChainOption::InvokeParent))
    PassToParent(event, &NestedScrollRect::OnChildBeginDrag, &DragHandler::OnBeginDrag, &DragHandler::OnDrag);
}

void NestedScrollRect::InvokeParentEndDrag(const PointerEvent& event) {
  if (HasChainOptions(ChainOption::InvokeParent))
    PassToParent(event, &NestedScrollRect::OnChildEndDrag, &DragHandler::OnEndDrag, &DragHandler::OnEndDrag);
}

bool NestedScrollRect::CanIgnoreSelf(const PointerEvent& event) const {
  return HasTravelled(event, _ignoreSelfThreshold);
}

bool NestedScrollRect::CanIgnoreParent(const PointerEvent& event) const {
  return HasTravelled(event, _ignoreParentThreshold);
}

bool NestedScrollRect::IsInvalid() const {
  const Vec2 view = ViewportNode().Size();
  // One axis is enough: content of 300 by 400 in a view of 200 by 500 counts, because 500 exceeds
  // 400.
  return view.y > Content->Size().y || view.x > Content->Size().x;
}

bool NestedScrollRect::IsInTheLimitArea() const {
  // Only the vertical position is tested. The thresholds lie just outside 0 to 1, so content
  // resting at an end is not yet in the area; it has to be pulled past it.
  const float y = NormalizedPosition().y;
  return IgnoreDragWhenReachingTheLimit &&
         (y <= MINIMUM_POSITION_THRESHOLD || y >= MAXIMUM_POSITION_THRESHOLD);
}

bool NestedScrollRect::IsInHorizontalRestrictedArea(Vec2 currentPointerPosition, Vec2 pressPosition) const {
  if (!ActiveRestrictedHorizontalPosition) return false;
  const float x = Content->LocalPosition().x;
  // With a span of -100 to 0 and the content at -100, a pointer moved from 300 to 250 is held
  // back, while one moved to 350 is free to go.
  return (x <= RestrictedPositionX.x && currentPointerPosition.x <= pressPosition.x) ||
         (x >= RestrictedPositionX.y && currentPointerPosition.x >= pressPosition.x);
}

void NestedScrollRect::RestrictHorizontalPosition() {
  const Vec2 position = Content->LocalPosition();
  // std::clamp requires that RestrictedPositionX.x is not above RestrictedPositionX.y.
  Content->SetLocalPosition(
      {std::clamp(position.x, RestrictedPositionX.x, RestrictedPositionX.y), position.y});
}

// This test has a side effect: whenever it returns true it has also clamped the content, so its
// place in a condition matters.
bool NestedScrollRect::CheckAndRestrictHorizontalPosition(const PointerEvent& event) {
  if (!IsInHorizontalRestrictedArea(event.Position, event.PressPosition)) return false;
  RestrictHorizontalPosition();
  return true;
}

}  // namespace Core
