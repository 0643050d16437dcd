/*
 * Turns pointer events into the signals of buttons and toggles. Whether a control can be pressed
 * is asked at the press and again at the click, as it may change in between.
 */
#include "engine/canvas/button.h"

#include <utility>

#include "engine/canvas/group.h"

namespace engine {

bool Button::CanBePressed() const {
  if (!IsRunning() || !IsInteractable) return false;
  for (const engine::Node* above = &Node(); above; above = above->Parent()) {
    // One enabled group that is not interactable blocks everything below it; a disabled group has
    // no say.
    const Group* group = above->Find<Group>();
    if (group && group->IsEnabled() && !group->IsInteractable) return false;
  }
  return true;
}

void Button::OnPointerDown(const PointerEvent&) {
  _isHeld = CanBePressed();
  if (_isHeld) Held(true);
}

// The finger that drags on will not press it, so it looks released at once.
void Button::OnClickCancelled(const PointerEvent& event) { OnPointerUp(event); }

void Button::OnPointerUp(const PointerEvent&) {
  // Clears the flag first, so a cancel followed by a release signals only once.
  if (std::exchange(_isHeld, false)) Held(false);
}

void Button::OnClick(const PointerEvent&) {
  if (CanBePressed()) Clicked();
}

void Toggle::OnClick(const PointerEvent&) {
  if (!CanBePressed()) return;
  // Flipped before the signals, so listeners to both find the new state.
  IsOn = !IsOn;
  Changed(IsOn);
  Clicked();
}

}  // namespace engine
