// A scroll view inside another, which decides during each drag whether it or its parent moves.
#pragma once

#include <memory>

#include "core/prelude.h"
#include "engine/canvas/scroll_view.h"

namespace Core {

class SnapToClosestItem;

enum class ChainOption {
  None = 0,
  // A drag may be handed to the parent.
  InvokeParent = 1,
  // It accepts the drag of a child that has reached its limit.
  HandleChildReachesLimitAreaEvent = 4,
};

constexpr ChainOption operator|(ChainOption a, ChainOption b) {
  return static_cast<ChainOption>(static_cast<int>(a) | static_cast<int>(b));
}

class NestedScrollRect : public ScrollView {
 public:
  static constexpr float MINIMUM_POSITION_THRESHOLD = -0.025f;
  static constexpr float MAXIMUM_POSITION_THRESHOLD = 1.05f;

  // Who the present drag belongs to. A change of state uses up the event that caused it.
  class IState {
   public:
    explicit IState(NestedScrollRect& scroll) : _scroll(scroll) {}
    virtual ~IState() = default;

    virtual void OnEnter(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
    virtual void OnExit() {}

   protected:
    NestedScrollRect& _scroll;
  };

  // Set by the scene.
  // Keeps the content's local x between RestrictedPositionX.x and RestrictedPositionX.y.
  bool ActiveRestrictedHorizontalPosition = false;
  Vec2 RestrictedPositionX{0};
  // How far, in fractions of the screen, a drag travels before it stays with this view or goes to the parent.
  // An axis at 0 never decides.
  Vec2 IgnoreParentRatioThreshold{0};
  Vec2 IgnoreSelfRatioThreshold{0};
  ChainOption ChainOptions = ChainOption::None;
  bool IgnoreLimitState = false;
  // Pulling the content beyond either end hands the drag to the parent.
  bool IgnoreDragWhenReachingTheLimit = false;

  // Null takes the parent away.
  void AddParent(ScrollView* parent);
  bool HasChainOptions(ChainOption options) const { return (ChainOptions | options) == ChainOptions; }
  void SetState(IState& state, const PointerEvent& event);

  void OnBeginDrag(const PointerEvent& event) override { CurrentState().OnBeginDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { CurrentState().OnEndDrag(event); }
  void OnDrag(const PointerEvent& event) override { CurrentState().OnDrag(event); }

  virtual void OnChildDrag(const PointerEvent& event) { OnDrag(event); }
  virtual void OnChildBeginDrag(const PointerEvent& event) { OnBeginDrag(event); }
  virtual void OnChildEndDrag(const PointerEvent& event) { OnEndDrag(event); }
  virtual void OnChildBeginDragInLimit(const PointerEvent& event);
  virtual void OnChildDragInLimit(const PointerEvent& event);
  virtual void OnChildEndDragInLimit(const PointerEvent& event);

  virtual void InvokeBaseDrag(const PointerEvent& event) { ScrollView::OnDrag(event); }
  virtual void InvokeBaseBeginDrag(const PointerEvent& event) { ScrollView::OnBeginDrag(event); }
  virtual void InvokeBaseEndDrag(const PointerEvent& event) { ScrollView::OnEndDrag(event); }
  virtual void InvokeParentDragInLimit(const PointerEvent& event);
  virtual void InvokeParentBeginDragInLimit(const PointerEvent& event);
  virtual void InvokeParentEndDragInLimit(const PointerEvent& event);
  virtual void InvokeParentDrag(const PointerEvent& event);
  virtual void InvokeParentBeginDrag(const PointerEvent& event);
  virtual void InvokeParentEndDrag(const PointerEvent& event);

  virtual bool CanIgnoreSelf(const PointerEvent& event) const;
  virtual bool CanIgnoreParent(const PointerEvent& event) const;

  // The content does not fill the view.
  bool IsInvalid() const;
  bool IsInTheLimitArea() const;
  // The content is at an end of its allowed span, and the pointer pulls it further that way.
  bool IsInHorizontalRestrictedArea(Vec2 currentPointerPosition, Vec2 pressPosition) const;
  void RestrictHorizontalPosition();
  bool CheckAndRestrictHorizontalPosition(const PointerEvent& event);

 protected:
  void OnCreate() override;

 private:
  class NormalState;
  class LimitState;
  class IgnoreParentState;
  class IgnoreSelfState;
  using ChildStep = void (NestedScrollRect::*)(const PointerEvent&);
  using DragStep = void (DragHandler::*)(const PointerEvent&);

  IState& CurrentState() const { return Require(_currentState, "the state of a nested scroll view"); }
  void CreateStates();
  void PassToParent(const PointerEvent& event, ChildStep ofNested, DragStep ofPlain,
                    DragStep ofSnap = nullptr);

  // At most one of the two parents is set.
  Handle<ScrollView> _parentScrollRect;
  Handle<NestedScrollRect> _parentNestedScrollRect;
  Handle<SnapToClosestItem> _parentSnapToClosestItem;
  // In screen pixels.
  Vec2 _ignoreParentThreshold{0};
  Vec2 _ignoreSelfThreshold{0};
  IState* _currentState = nullptr;
  std::unique_ptr<IState> _normalState, _limitState, _ignoreParentState, _ignoreSelfState;
};

}  // namespace Core
