/*
 * Feeds the player's gestures to the game while a level is being played. OnFrame notes where the
 * touch is and then lets the touch handler look for gestures, which come back through SwipeHandler
 * and TapHandler. A swipe becomes a move on the board unless its direction is locked; a tap
 * becomes an event. The locks and the last touch point are shared by all handlers of the run,
 * while the touch layer flag belongs to each one.
 */
#include "input/core_input_handler.h"

#include "core/game_controller.h"
#include "core/game_director.h"
#include "engine/platform/input.h"

namespace Core {
namespace {

constexpr float MinSwipeLength = 0.5f;
constexpr float TapThreshold = 0.1f;

// Kept for the run: the tutorial's locks outlast its levels.
struct SharedInput {
  Vec2 LastTouchPoint{0};
  bool SwipeVertical = true;
  bool SwipeHorizontal = true;
};

SharedInput& Shared() { return PerRun<SharedInput>(); }

// The deltas are steps on the board: rows count downwards, so up is -1, and columns count to the
// right.
void PostMove(int deltaRow, int deltaCol) {
  Post(BoardAction::Move, {Query::Pair("deltaRow", deltaRow), Query::Pair("deltaCol", deltaCol)});
}

}  // namespace

Vec2 CoreInputHandler::LastTouchPoint() { return Shared().LastTouchPoint; }
bool CoreInputHandler::SwipeVertical() { return Shared().SwipeVertical; }
bool CoreInputHandler::SwipeHorizontal() { return Shared().SwipeHorizontal; }
void CoreInputHandler::DisableSwipVertical() { Shared().SwipeVertical = false; }
void CoreInputHandler::EnableSwipVertical() { Shared().SwipeVertical = true; }
void CoreInputHandler::DisableSwipeHorizon() { Shared().SwipeHorizontal = false; }
void CoreInputHandler::EnableSwipeHorizon() { Shared().SwipeHorizontal = true; }

bool CoreInputHandler::IsProcessInput() const {
  return GameDirector::Instance().GameState() == GameState::Playing;
}

void CoreInputHandler::SetupInput() {
  _touchInputHandler = std::make_unique<TouchHandler>(
      MinSwipeLength, TapThreshold, [self = Handle(this)](Swipe swipe) { self->SwipeHandler(swipe); },
      [self = Handle(this)] { self->TapHandler(); }, nullptr);
}

void CoreInputHandler::OnFrame() {
  // Outside play the touch point keeps its last value too.
  if (!IsProcessInput()) return;
  // A touch wins over the mouse and is followed every frame, whereas the mouse counts only in the
  // frame of its press. The point is stored before the gestures are handled, so that whatever they
  // set off finds this frame's position.
  if (const std::optional<Touch> touch = Input::FirstTouch())
    Shared().LastTouchPoint = touch->Position;
  else if (Input::MouseWentDown())
    Shared().LastTouchPoint = Input::MousePosition();
  // When the layer is required, gestures are handled only between its pointer down and the pointer
  // up or the first swipe.
  if (!_isUserTriggerLayer || _onPointerTouchLayer) _touchInputHandler->HandleKeyInput();
}

// Reached both from the touch handler and from a click on the touch layer.
void CoreInputHandler::TapHandler() { GameDirector::Events().HandleEvent(TouchActionEvent(TouchType::Tap)); }

void CoreInputHandler::SwipeHandler(Swipe swipe) {
  // Returning here leaves the touch layer flag set, so a swipe made during a pause does not use up
  // the press.
  if (GameDirector::Instance().GameController().IsPause()) return;
  switch (swipe) {
    case Swipe::Up: MoveUp(); break;
    case Swipe::Down: MoveDown(); break;
    case Swipe::Left: MoveLeft(); break;
    case Swipe::Right: MoveRight(); break;
    default: break;
  }
  // The rest of this press is ignored until the finger is put down on the touch layer again.
  _onPointerTouchLayer = false;
}

void CoreInputHandler::MoveUp() {
  // A locked direction drops the move without a message, but SwipeHandler still ends the press.
  if (SwipeVertical()) PostMove(-1, 0);
}

void CoreInputHandler::MoveDown() {
  if (SwipeVertical()) PostMove(1, 0);
}

void CoreInputHandler::MoveLeft() {
  if (SwipeHorizontal()) PostMove(0, -1);
}

void CoreInputHandler::MoveRight() {
  if (SwipeHorizontal()) PostMove(0, 1);
}

}  // namespace Core
