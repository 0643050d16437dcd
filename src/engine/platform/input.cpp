/*
 * Queues what the window reports and plays it back one pointer event per frame. Press, Move and
 * Release write to the end of the queue, and BeginFrame takes one event from its front into the
 * pointer state that the questions read. The state at the queue's end can therefore be several
 * frames ahead of what the game sees.
 */
#include "engine/platform/input.h"

#include <deque>
#include <utility>

#include "engine/scene/per_run.h"

namespace engine::Input {
namespace {

struct Event {
  enum { Down, Moved, Up } Stage;
  PointerDevice Device;
  Vec2 Position;
};

struct InputState {
  std::deque<Event> Queue;
  // The device whose press is under way at the end of the queue, and where it is.
  std::optional<PointerDevice> Pressing;
  Vec2 QueuedPosition{0};
  PointerState Pointer;
  bool BackQueued = false;
  bool BackWentDown = false;
};

bool IsMouse() { return Pointer().Device == PointerDevice::Mouse; }

}  // namespace

const PointerState& Pointer() { return PerRun<InputState>().Pointer; }

// Each event sets one of the three change flags, so a held finger with none of them set is
// Stationary. The frame after Up has neither IsHeld nor WentUp, and the touch is gone.
std::optional<Touch> FirstTouch() {
  const PointerState& pointer = Pointer();
  if (IsMouse() || !(pointer.IsHeld || pointer.WentUp)) return std::nullopt;
  return Touch{pointer.Position, pointer.WentDown ? TouchPhase::Began
                                 : pointer.WentUp ? TouchPhase::Ended
                                 : pointer.Moved  ? TouchPhase::Moved
                                                  : TouchPhase::Stationary};
}

bool MouseWentDown() { return IsMouse() && Pointer().WentDown; }
bool MouseIsHeld() { return IsMouse() && Pointer().IsHeld; }
bool MouseWentUp() { return IsMouse() && Pointer().WentUp; }
Vec2 MousePosition() { return Pointer().Position; }
bool BackWentDown() { return PerRun<InputState>().BackWentDown; }

void Press(PointerDevice device, Vec2 position) {
  InputState& input = PerRun<InputState>();
  // A second device, or a second press, is ignored until the first is released.
  if (input.Pressing) return;
  input.Pressing = device;
  input.QueuedPosition = position;
  input.Queue.push_back({Event::Down, device, position});
}

void Move(PointerDevice device, Vec2 position) {
  InputState& input = PerRun<InputState>();
  // Movement without a press is dropped, and so is a report that repeats the last queued position.
  if (input.Pressing != device || std::exchange(input.QueuedPosition, position) == position) return;
  // Successive moves merge, so a slow frame rate cannot pile them up: a press at A, moves to B and
  // C and a release at C play back as Down A, Moved C, Up C.
  if (!input.Queue.empty() && input.Queue.back().Stage == Event::Moved) input.Queue.pop_back();
  input.Queue.push_back({Event::Moved, device, position});
}

void Release(PointerDevice device, Vec2 position) {
  InputState& input = PerRun<InputState>();
  if (input.Pressing != device) return;
  // This must precede the reset, since Move ignores a device that is not pressing.
  Move(device, position);
  input.Pressing.reset();
  input.Queue.push_back({Event::Up, device, position});
}

void PressBack() { PerRun<InputState>().BackQueued = true; }

bool HasQueuedEvents() { return !PerRun<InputState>().Queue.empty() || PerRun<InputState>().BackQueued; }

void BeginFrame() {
  InputState& input = PerRun<InputState>();
  // Back does not wait for the pointer queue, and several presses between two frames count as one.
  input.BackWentDown = std::exchange(input.BackQueued, false);
  PointerState& pointer = input.Pointer;
  pointer.WentDown = pointer.WentUp = pointer.Moved = false;
  // Device, Position and IsHeld stay, so a resting pointer remains held.
  if (input.Queue.empty()) return;

  const Event event = input.Queue.front();
  input.Queue.pop_front();
  pointer = {.Device = event.Device,
             .Position = event.Position,
             .WentDown = event.Stage == Event::Down,
             .IsHeld = event.Stage != Event::Up,
             .WentUp = event.Stage == Event::Up,
             .Moved = event.Stage == Event::Moved};
}

}  // namespace engine::Input
