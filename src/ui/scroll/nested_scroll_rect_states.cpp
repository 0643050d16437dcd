/*
 * Holds the four states that settle who moves during a drag. A drag starts in the normal state and
 * goes to one of the others when a test on the scroll view succeeds; a drag kept by this view can
 * still pass to the limit state. Those three return to normal when the drag ends. The states keep
 * nothing but a reference to the view that owns them, so the same four objects serve every drag.
 */
#include "ui/scroll/nested_scroll_rect.h"

namespace Core {

// The drag moves this view, and may still go either way.
class NestedScrollRect::NormalState : public IState {
 public:
  using IState::IState;

  void OnBeginDrag(const PointerEvent& event) override {
    // Here the base never hears of the drag's beginning; the limit state offers it to the parent
    // on entry.
    if (_scroll.IsInvalid() && !_scroll.IgnoreLimitState)
      _scroll.SetState(*_scroll._limitState, event);
    else
      _scroll.InvokeBaseBeginDrag(event);
  }
  void OnDrag(const PointerEvent& event) override {
    // The order settles ties: the limit comes first, then the parent, then this view. If one event
    // crosses both travel thresholds, the parent gets the drag.
    if ((_scroll.IsInvalid() || _scroll.IsInTheLimitArea()) && !_scroll.IgnoreLimitState)
      _scroll.SetState(*_scroll._limitState, event);
    else if (_scroll.CanIgnoreSelf(event) || _scroll.CheckAndRestrictHorizontalPosition(event))
      _scroll.SetState(*_scroll._ignoreSelfState, event);
    else if (_scroll.CanIgnoreParent(event))
      _scroll.SetState(*_scroll._ignoreParentState, event);
    else
      _scroll.InvokeBaseDrag(event);
  }
  void OnEndDrag(const PointerEvent& event) override { _scroll.InvokeBaseEndDrag(event); }
};

// This view can go no further, so the rest of the drag is offered to the parent.
class NestedScrollRect::LimitState : public IState {
 public:
  using IState::IState;

  void OnEnter(const PointerEvent& event) override { _scroll.InvokeParentBeginDragInLimit(event); }
  void OnDrag(const PointerEvent& event) override { _scroll.InvokeParentDragInLimit(event); }
  void OnEndDrag(const PointerEvent& event) override {
    // When the normal state hands over in the middle of a drag, it leaves this view's own drag
    // open, so it is closed here.
    _scroll.InvokeBaseEndDrag(event);
    _scroll.InvokeParentEndDragInLimit(event);
    _scroll.SetState(*_scroll._normalState, event);
  }
};

// The drag stays with this view, whichever way it turns.
class NestedScrollRect::IgnoreParentState : public IState {
 public:
  using IState::IState;

  void OnDrag(const PointerEvent& event) override {
    if (_scroll.IsInTheLimitArea() || _scroll.CheckAndRestrictHorizontalPosition(event)) {
      // This view's drag ends first, because entering the limit state begins the parent's.
      _scroll.InvokeBaseEndDrag(event);
      _scroll.SetState(*_scroll._limitState, event);
    } else {
      _scroll.InvokeBaseDrag(event);
    }
  }
  void OnEndDrag(const PointerEvent& event) override {
    _scroll.InvokeBaseEndDrag(event);
    _scroll.SetState(*_scroll._normalState, event);
  }
};

// The drag belongs to the parent.
class NestedScrollRect::IgnoreSelfState : public IState {
 public:
  using IState::IState;

  void OnEnter(const PointerEvent& event) override {
    // Letting go before the parent begins keeps one drag from moving both views.
    _scroll.InvokeBaseEndDrag(event);
    _scroll.InvokeParentBeginDrag(event);
  }
  void OnDrag(const PointerEvent& event) override { _scroll.InvokeParentDrag(event); }
  void OnEndDrag(const PointerEvent& event) override {
    _scroll.InvokeParentEndDrag(event);
    _scroll.SetState(*_scroll._normalState, event);
  }
};

// Stands beside the state classes because make_unique needs their complete definitions.
void NestedScrollRect::CreateStates() {
  _normalState = std::make_unique<NormalState>(*this);
  _limitState = std::make_unique<LimitState>(*this);
  _ignoreParentState = std::make_unique<IgnoreParentState>(*this);
  _ignoreSelfState = std::make_unique<IgnoreSelfState>(*this);
}

}  // namespace Core
