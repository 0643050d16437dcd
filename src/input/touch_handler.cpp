/*
 * Turns the mouse and the first finger into presses, taps and swipes, once for each call of
 * HandleKeyInput. A mouse tap is judged at release by how long the button was held, while a finger
 * counts as a tap the moment it lands. Swipes have state of their own: a press stores its start,
 * dragging moves the end, and the callback fires as soon as the two are far enough apart, without
 * waiting for the release.
 */
#include "input/touch_handler.h"

#include <glm/geometric.hpp>
#include <utility>

#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"

namespace Core {
namespace {

// In the order in which a swipe is tested: the straight directions come first, so that each takes the swipes
// within 25 degrees of its axis, and the diagonals share the rest.
constexpr std::pair<Swipe, Vec2> cardinalDirections[] = {
    {Swipe::Up, CardinalDirection::Up},
    {Swipe::Down, CardinalDirection::Down},
    {Swipe::Right, CardinalDirection::Right},
    {Swipe::Left, CardinalDirection::Left},
    {Swipe::UpRight, CardinalDirection::UpRight},
    {Swipe::UpLeft, CardinalDirection::UpLeft},
    {Swipe::DownRight, CardinalDirection::DownRight},
    {Swipe::DownLeft, CardinalDirection::DownLeft},
};

}  // namespace

TouchHandler::TouchHandler(float minSwipeLength, float tapThreshold, std::function<void(Swipe)> onSwipe,
                           std::function<void()> onTap, std::function<void()> onPress)
    : OnSwipeHandler(std::move(onSwipe)),
      TapHandler(std::move(onTap)),
      OnPressHandler(std::move(onPress)),
      _minSwipeLength(minSwipeLength),
      _tapThreshold(tapThreshold) {
  const float dpi = PerRun<Screen>().Dpi;
  // Dots per inch over 2.54 gives pixels per centimetre, so the fallback of 72 becomes about 28.3.
  // The fallback also keeps DetectSwipe from dividing by zero.
  _dpcm = (dpi == 0 ? defaultDPI : dpi) / dpcmFactor;
}

void TouchHandler::HandleKeyInput() {
  if (Input::MouseWentDown()) OnMouseButtonDown();
  if (Input::MouseWentUp()) OnMouseButtonUp();
  OnTouchScreen();
  DetectSwipe();
}

void TouchHandler::OnMouseButtonDown() {
  _touchTime = Clock::Time();
  if (OnPressHandler) OnPressHandler();
}

void TouchHandler::OnMouseButtonUp() {
  // A click that the frame reports as pressed and released at once lasted no time, and is not a tap.
  const double held = Clock::Time() - _touchTime;
  if (held < _tapThreshold && held > 0 && TapHandler) TapHandler();
  _touchTime = 0;
}

void TouchHandler::OnTouchScreen() const {
  const std::optional<Touch> touch = Input::FirstTouch();
  if (!touch || touch->Phase != TouchPhase::Began) return;
  if (TapHandler) TapHandler();
  if (OnPressHandler) OnPressHandler();
}

void TouchHandler::DetectSwipe() {
  if (!GetTouchInput() && !GetMouseInput()) return;
  if (_swipeEnded) return;
  const Vec2 travel = _secondPressPos - _firstPressPos;
  if (glm::length(travel) / _dpcm < _minSwipeLength) return;
  // Set before the callback runs, so that the rest of this drag reports nothing; BeginPress clears
  // it.
  _swipeEnded = true;
  if (OnSwipeHandler) OnSwipeHandler(GetSwipeDirByTouch(travel));
}

bool TouchHandler::GetTouchInput() {
  const std::optional<Touch> touch = Input::FirstTouch();
  if (!touch) return false;
  if (touch->Phase == TouchPhase::Began) BeginPress(touch->Position);
  if (touch->Phase != TouchPhase::Moved) return false;
  _secondPressPos = touch->Position;
  return true;
}

bool TouchHandler::GetMouseInput() {
  if (Input::MouseWentDown()) {
    BeginPress(Input::MousePosition());
    // The end point still belongs to the previous press, so this frame must not be measured.
    return false;
  }
  if (!Input::MouseIsHeld()) return false;
  _secondPressPos = Input::MousePosition();
  return true;
}

void TouchHandler::BeginPress(Vec2 position) {
  _firstPressPos = position;
  _swipeEnded = false;
}

Swipe TouchHandler::GetSwipeDirByTouch(Vec2 travel) {
  // Reachable with a minimum length of zero; normalising a zero vector would divide by zero.
  if (travel == Vec2{0}) return Swipe::None;
  const Vec2 direction = glm::normalize(travel);
  // The first match wins: (0.94, 0.34) scores 0.94 against Right and is taken there, though
  // UpRight would give 1.28. (0.8, 0.6) passes no straight direction and falls to UpRight with
  // 1.4.
  for (const auto& [swipe, cardinal] : cardinalDirections)
    if (IsDirection(direction, cardinal)) return swipe;
  return Swipe::None;
}

bool TouchHandler::IsDirection(Vec2 direction, Vec2 cardinalDirection) {
  // A diagonal has length 1.41, so the same limit lets it reach about 50 degrees to either side.
  return glm::dot(direction, cardinalDirection) > fourDirAngle;
}

}  // namespace Core
