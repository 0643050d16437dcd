// Turns the player's gestures during a level into swipes and taps on the bus.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "input/touch_handler.h"

namespace Core {

class CoreInputHandler : public Component {
 public:
  // Set by the scene. When true, gestures count only if they began on the touch layer.
  bool _isUserTriggerLayer = true;

  // Where the latest touch is, or the latest mouse press was, in screen pixels.
  static Vec2 LastTouchPoint();

  // The tutorial's locks. They last until they are lifted, whatever the level.
  static bool SwipeVertical();
  static bool SwipeHorizontal();
  static void DisableSwipVertical();
  static void EnableSwipVertical();
  static void DisableSwipeHorizon();
  static void EnableSwipeHorizon();

  bool IsProcessInput() const;
  void SetupInput();

  // The scene binds these to the touch layer.
  void OnLayerPointerDown() { _onPointerTouchLayer = true; }
  void OnLayerPointerUp() { _onPointerTouchLayer = false; }
  void OnLayerPointerClick() { TapHandler(); }

  void TapHandler();
  void SwipeHandler(Swipe swipe);
  void MoveUp();
  void MoveDown();
  void MoveLeft();
  void MoveRight();

 protected:
  void OnCreate() override { SetupInput(); }
  void OnFrame() override;

 private:
  bool _onPointerTouchLayer = false;
  std::unique_ptr<ICoreInputHandler> _touchInputHandler;
};

}  // namespace Core
