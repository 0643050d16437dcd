// A level's input without the level: the director and the game controller, a touch layer over the lower half
// of the screen wired to a CoreInputHandler as the board's scene wires it, and a record of what reaches the
// bus.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/geometry.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/handle.h"

namespace engine {
class Node;
}

namespace Core {
class CoreInputHandler;
class GameController;
}  // namespace Core

namespace input_test {

class InputRig : public testing::Test {
 protected:
  static constexpr int Width = 540, Height = 960;
  // The touch layer covers the screen below this line.
  static constexpr float LayerTop = Height / 2.f;

  InputRig();
  ~InputRig() override;

  // The screen's dots per inch are read when the handler is made. Replaces the handler made before.
  Core::CoreInputHandler& AddInput(float dpi, bool isUserTriggerLayer = true);
  Core::GameController& Game();
  void SetPlaying(bool isPlaying);

  // Each stage of a press takes one frame, as the engine delivers it.
  void Press(engine::Vec2 at, bool isFinger = true);
  void MoveTo(engine::Vec2 to, bool isFinger = true);
  void Release(bool isFinger = true);
  void Wait(double seconds);
  // A press in the middle of the layer that travels `travel` pixels and is held there.
  void Drag(engine::Vec2 travel, bool isFinger = true);

  // What reached the bus since the last call, which forgets it: the Move queries, or the number of taps.
  std::vector<std::string> TakeMoves();
  int TakeTaps();

  static constexpr engine::Vec2 LayerMiddle{Width / 2.f, LayerTop / 2};

 private:
  engine::TempFolder _folder;
  std::unique_ptr<engine::Application> _app;
  engine::Node* _layer = nullptr;
  engine::Handle<Core::CoreInputHandler> _input;
  engine::Vec2 _pointer{0};
};

}  // namespace input_test
