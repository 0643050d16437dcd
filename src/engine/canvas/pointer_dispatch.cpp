// Follows one press from down to up, and tells the handlers under it.

#include <glm/geometric.hpp>
#include <utility>

#include "engine/canvas/pointer.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"

namespace engine {
namespace {

// How far a finger may wobble in a click, as a share of the screen's width.
constexpr float DragThreshold = 0.015f;
// A finger that rested this long before it lifted was not flicking.
constexpr double FlickSeconds = 0.08;

// The handlers of one kind on one node. Any of them may be gone by the time it is to be told.
template <class Kind>
class Handlers {
 public:
  Handlers() = default;
  // Those of the nearest node, from `hit` upward, that has any.
  explicit Handlers(const Component* hit) {
    for (const Node* node = hit ? &hit->Node() : nullptr; node && !_node; node = node->Parent()) {
      for (const auto& component : node->Components()) {
        if (!component->IsRunning() || !dynamic_cast<Kind*>(component.get())) continue;
        _components.emplace_back(*component);
        _node = component->Node();
      }
    }
  }

  const Node* Owner() const { return _node.Get(); }

  void TellRunning(void (Kind::*hook)(const PointerEvent&), const PointerEvent& event) const {
    for (const auto& component : _components) {
      if (component && component->IsRunning()) Tell(*component, hook, event);
    }
  }
  // For the end of a press or drag: whoever heard it begin must hear of it, even when switched off since.
  void TellAll(void (Kind::*hook)(const PointerEvent&), const PointerEvent& event) const {
    for (const auto& component : _components) {
      if (component) Tell(*component, hook, event);
    }
  }

 private:
  static void Tell(Component& component, void (Kind::*hook)(const PointerEvent&), const PointerEvent& event) {
    Log::Guard("a pointer handler", [&] { (dynamic_cast<Kind&>(component).*hook)(event); });
  }

  Handle<Node> _node;
  std::vector<Handle<Component>> _components;
};

class Press {
 public:
  explicit Press(Vec2 position) : _event{position, position}, _hit(HitTest(position)), _pressed(_hit.Get()) {
    _pressed.TellRunning(&PressHandler::OnPointerDown, _event);
  }

  void MoveTo(Vec2 position) {
    if (position == _event.Position) return;
    _event.Delta = position - _event.Position;
    _event.Position = position;
    _movedAt = Clock::Time();
    if (!_isPastThreshold &&
        glm::distance(position, _event.PressPosition) > DragThreshold * PerRun<Screen>().Width) {
      BeginDrag();
    }
    _dragged.TellRunning(&DragHandler::OnDrag, _event);
  }

  void End() {
    // One frame always lies between the last movement and the release, however slow that frame is.
    if (Clock::Time() - Clock::DeltaTime() - _movedAt > FlickSeconds) _event.Delta = Vec2{0};
    const bool isClick = !_isPastThreshold && _pressed.Owner() &&
                         Handlers<PressHandler>(HitTest(_event.Position)).Owner() == _pressed.Owner();
    _pressed.TellAll(&PressHandler::OnPointerUp, _event);
    if (isClick) _pressed.TellRunning(&PressHandler::OnClick, _event);
    _dragged.TellAll(&DragHandler::OnEndDrag, _event);
  }

 private:
  // A press that travels this far is a drag, as on a phone: a swipe across a button never presses it.
  void BeginDrag() {
    _isPastThreshold = true;
    _dragged = Handlers<DragHandler>(_hit.Get());
    // A button in a list lets go as soon as the list scrolls. Any other handler keeps the press till it ends,
    // as the board's touch layer follows the whole swipe.
    if (_dragged.Owner() && _dragged.Owner() != _pressed.Owner()) {
      std::exchange(_pressed, {}).TellAll(&PressHandler::OnPointerUp, _event);
    } else {
      _pressed.TellRunning(&PressHandler::OnClickCancelled, _event);
    }
    _dragged.TellRunning(&DragHandler::OnBeginDrag, _event);
  }

  PointerEvent _event;
  Handle<HitArea> _hit;
  Handlers<PressHandler> _pressed;
  Handlers<DragHandler> _dragged;
  bool _isPastThreshold = false;
  double _movedAt = 0;
};

}  // namespace

void DispatchPointer() {
  const PointerState pointer = Input::Pointer();
  auto& press = PerRun<std::optional<Press>>();
  if (pointer.WentDown) press.emplace(pointer.Position);
  if (!press) return;
  press->MoveTo(pointer.Position);
  if (pointer.WentUp) std::exchange(press, std::nullopt)->End();
}

}  // namespace engine
