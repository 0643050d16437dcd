// Recognises taps, and one swipe for each press, from the finger or the mouse.
#pragma once

#include <functional>

#include "core/enum_names.h"

namespace Core {

NAMED_ENUM(Swipe, None, Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight);

// The diagonals are not normalised, so each accepts every swipe that no straight direction has taken.
struct CardinalDirection {
  static constexpr Vec2 Up{0, 1}, Down{0, -1}, Right{1, 0}, Left{-1, 0};
  static constexpr Vec2 UpRight{1, 1}, UpLeft{-1, 1}, DownRight{1, -1}, DownLeft{-1, -1};
};

class ICoreInputHandler {
 public:
  virtual ~ICoreInputHandler() = default;
  // Reads this frame's input.
  virtual void HandleKeyInput() = 0;
};

class TouchHandler : public ICoreInputHandler {
 public:
  // The length is in centimetres and the threshold in seconds. Each callback may be null.
  TouchHandler(float minSwipeLength, float tapThreshold, std::function<void(Swipe)> onSwipe,
               std::function<void()> onTap, std::function<void()> onPress);

  void HandleKeyInput() override;

 private:
  static constexpr float fourDirAngle = 0.906f;
  static constexpr float defaultDPI = 72;
  static constexpr float dpcmFactor = 2.54f;

  void OnMouseButtonDown();
  void OnMouseButtonUp();
  void OnTouchScreen() const;
  void DetectSwipe();
  // True while that device is dragging.
  bool GetTouchInput();
  bool GetMouseInput();
  void BeginPress(Vec2 position);
  static Swipe GetSwipeDirByTouch(Vec2 travel);
  static bool IsDirection(Vec2 direction, Vec2 cardinalDirection);

  std::function<void(Swipe)> OnSwipeHandler;
  std::function<void()> TapHandler;
  std::function<void()> OnPressHandler;
  float _minSwipeLength;
  float _tapThreshold;
  // Screen pixels in a centimetre.
  float _dpcm;
  double _touchTime = 0;
  // The current press has made its swipe.
  bool _swipeEnded = false;
  Vec2 _firstPressPos{0};
  Vec2 _secondPressPos{0};
};

}  // namespace Core
