/*
 * Builds the smallest scene in which a pointer can turn into a move. Press, MoveTo and Release
 * queue an input event and step one frame; the relay on the touch layer passes the layer's pointer
 * calls to the current CoreInputHandler, and BusRecorder keeps what gets posted on the director's
 * bus. AddInput must come before the first gesture, as the rig starts without a handler.
 */
#include "input_rig.h"

#include <algorithm>

#include "core/game_controller.h"
#include "core/game_director.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "input/core_input_handler.h"

namespace input_test {
namespace {

using namespace Core;

// Writes down the swipes and taps that reach the bus.
class BusRecorder : public Component {
 public:
  std::vector<std::string> Posts;

 protected:
  void OnCreate() override {
    GameDirector::Events().AddEventHandler<&BusRecorder::OnBoardAction>(this);
    GameDirector::Events().AddEventHandler<&BusRecorder::OnTouch>(this);
  }
  // The handlers are bound to this object, so they must leave the bus before it goes.
  void OnDestroy() override {
    GameDirector::Events().RemoveEventHandler<&BusRecorder::OnTouch>(this);
    GameDirector::Events().RemoveEventHandler<&BusRecorder::OnBoardAction>(this);
  }

 private:
  void OnBoardAction(const BoardActionEvent& event) { Posts.push_back(event.QueryStr); }
  void OnTouch(const TouchActionEvent& event) { Posts.push_back(NameOf(event.Type)); }
};

// Needs the recorder that the constructor adds; front() on an empty list would be undefined.
BusRecorder* Recorder() { return Scene::Root().FindAllBelow<BusRecorder>().front(); }

}  // namespace

// The header declares _folder before _app, so its path exists when the settings are filled in.
InputRig::InputRig()
    : _app(std::make_unique<Application>(
          AppSettings{.Width = Width, .Height = Height, .WritableFolder = _folder.Path()})) {
  Node& root = Scene::Root();
  GameDirector& director = root.AddChild("GameDirector").Add<GameDirector>();
  director._gameController = root.AddChild("GameController").Add<GameController>();
  root.AddChild("Recorder").Add<BusRecorder>();

  Camera& camera = root.AddChild("Camera").Add<Camera>();
  camera.SetOrthographicSize(Height / 2.f);
  Node& canvasNode = root.AddChild("Canvas");
  Canvas& canvas = canvasNode.Add<Canvas>(0, camera);
  canvas.ReferenceWidth = Width;
  canvas.Fit();
  // Placed by its middle at (270, 240) with a size of 540 x 480, it covers y from 0 to LayerTop.
  _layer = &canvasNode.AddChild("TouchLayer")
                .At(Anchor::BottomLeft, {Width / 2.f, LayerTop / 2})
                .SetSize({Width, LayerTop});

  PointerRelay& relay = _layer->Add<PointerRelay>();
  // These calls look up _input when they fire. That way they do nothing before AddInput, and a
  // handler that replaces another is reached without wiring the relay again.
  relay.Down.Add([this] {
    if (_input) _input->OnLayerPointerDown();
  });
  relay.Up.Add([this] {
    if (_input) _input->OnLayerPointerUp();
  });
  relay.Clicked.Add([this] {
    if (_input) _input->OnLayerPointerClick();
  });

  // The director's start-up finds no menus here; let it give up before the level's state is set.
  _app->Step(3);
  SetPlaying(true);
  Game().ResumeGame();
  // Throws away whatever the start-up posted, so that a test begins with an empty record.
  TakeMoves();
}

InputRig::~InputRig() = default;

CoreInputHandler& InputRig::AddInput(float dpi, bool isUserTriggerLayer) {
  if (_input) {
    _input->Node().Destroy();
    // Lets the old handler's destruction take effect before the new one is made, so that a gesture
    // is not answered by two.
    _app->Step();
  }
  PerRun<Screen>().Dpi = dpi;
  CoreInputHandler& input = Scene::Root().AddChild("Input").Add<CoreInputHandler>();
  input._isUserTriggerLayer = isUserTriggerLayer;
  _input = &input;
  return input;
}

GameController& InputRig::Game() { return GameDirector::Instance().GameController(); }

void InputRig::SetPlaying(bool isPlaying) {
  GameDirector::SetState(isPlaying ? GameState::Playing : GameState::Home);
}

// The position is remembered because Release takes none: the pointer is let go where it was last
// pressed or moved to.
void InputRig::Press(Vec2 at, bool isFinger) {
  _pointer = at;
  Input::Press(isFinger ? PointerDevice::Finger : PointerDevice::Mouse, at);
  _app->Step();
}

void InputRig::MoveTo(Vec2 to, bool isFinger) {
  _pointer = to;
  Input::Move(isFinger ? PointerDevice::Finger : PointerDevice::Mouse, to);
  _app->Step();
}

void InputRig::Release(bool isFinger) {
  Input::Release(isFinger ? PointerDevice::Finger : PointerDevice::Mouse, _pointer);
  _app->Step();
}

void InputRig::Wait(double seconds) { _app->StepSeconds(seconds); }

void InputRig::Drag(Vec2 travel, bool isFinger) {
  Press(LayerMiddle, isFinger);
  // The whole travel happens in a single move, and the pointer stays down until the test calls
  // Release.
  MoveTo(LayerMiddle + travel, isFinger);
}

// Empties the whole record and drops the taps from it, while TakeTaps drops the moves. After one
// gesture a test can therefore ask for one of the two, not both.
std::vector<std::string> InputRig::TakeMoves() {
  std::vector<std::string> moves = std::exchange(Recorder()->Posts, {});
  std::erase(moves, NameOf(TouchType::Tap));
  return moves;
}

int InputRig::TakeTaps() {
  return static_cast<int>(std::ranges::count(std::exchange(Recorder()->Posts, {}), NameOf(TouchType::Tap)));
}

}  // namespace input_test
