// Controls that are clicked. Each is its own hit area.
#pragma once

#include "engine/canvas/pointer.h"

namespace engine {

class Button : public HitArea, public PressHandler {
 public:
  Signal<> Clicked;
  // The finger has come down on it (true) or left it (false): for the look of a press.
  Signal<bool> Held;
  bool IsInteractable = true;

  // It is running and interactable, and so are the groups above it.
  bool CanBePressed() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnClickCancelled(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;

 private:
  bool _isHeld = false;
};

class Toggle : public Button {
 public:
  bool IsOn = false;
  Signal<bool> Changed;

  void OnClick(const PointerEvent& event) override;
};

}  // namespace engine
