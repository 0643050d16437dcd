// Touches, the mouse button and the back key, as they stand in this frame. Positions are screen pixels.
#pragma once

#include <optional>

#include "engine/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  Vec2 Position{0};
  TouchPhase Phase = TouchPhase::Began;
};

enum class PointerDevice { Mouse, Finger };

// The one pointer that drives the game: the mouse or the first finger, whichever went down first.
struct PointerState {
  PointerDevice Device = PointerDevice::Mouse;
  Vec2 Position{0};
  bool WentDown = false;
  bool IsHeld = false;
  bool WentUp = false;
  bool Moved = false;
};

namespace Input {

const PointerState& Pointer();
// A touch is never also reported as the mouse.
std::optional<Touch> FirstTouch();
bool MouseWentDown();
bool MouseIsHeld();
bool MouseWentUp();
Vec2 MousePosition();
bool BackWentDown();

// The window, or a script, reports what happened. However fast events come, each frame shows one stage of
// a press (down, moved or up), so that no click or flick is lost to a slow frame.
void Press(PointerDevice device, Vec2 position);
void Move(PointerDevice device, Vec2 position);
void Release(PointerDevice device, Vec2 position);
void PressBack();
bool HasQueuedEvents();

// The frame loop's part.
void BeginFrame();

}  // namespace Input

}  // namespace engine
