/*
 * Owns an application with the game in it, and advances it frame by frame while feeding it
 * scripted input. Positions come in as pixels from the top left and are flipped by FromTopLeft
 * before they reach the engine's input queue; DeliverInput then steps until the queue is empty.
 * Every frame passes through StepOnce, which also shows it and calls the frame watcher. Settle
 * repeats such steps until IsSettled has held for several frames in a row. Commands that cannot be
 * carried out throw a DriverError.
 */
#include "playtest/driver.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "board/board_controller.h"
#include "core/events/events.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "data/user/user_record_file.h"
#include "engine/anim/tween.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/routines.h"
#include "playtest/buttons.h"
#include "scene/game_scene.h"
#include "ui/gui_manager.h"

namespace playtest {
namespace {

using engine::Vec2;

// Scripted presses come from the mouse, as they would in the window.
constexpr engine::PointerDevice ScriptedDevice = engine::PointerDevice::Mouse;
// A drag is shown in this many movements, one a frame.
constexpr int DragSteps = 6;
// A swipe crosses this share of the board.
constexpr float SwipeShare = 0.4f;
// Rest must hold this many frames in a row: one step's end may start the next in the following frame.
constexpr int RestFrames = 3;
// A routine that yields every frame is taken for an endless loop once the rest has held this long.
constexpr int RestFramesBesideYields = 30;

}  // namespace

const char* NameOf(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::Up: return "up";
    case SwipeDirection::Down: return "down";
    case SwipeDirection::Left: return "left";
    case SwipeDirection::Right: return "right";
  }
  return "";
}

// The flip is its own inverse, so one function serves both ways: at height 800, y 100 becomes 700,
// and 700 becomes 100.
Vec2 FromTopLeft(Vec2 pixel, int screenHeight) {
  return {pixel.x, static_cast<float>(screenHeight) - pixel.y};
}

Core::UserLocalData ReturningPlayer(int level) {
  Core::UserLocalData record;
  record.CurrentLevel = record.LevelIndex = level;
  // Beyond every tutorial.
  record.NUXIndex = 1000;
  return record;
}

// The order matters. The folder must be chosen before the application is made with it, and the
// record must be saved before BuildGame, or the game would start without it.
Driver::Driver(scene::GameOptions options, const std::optional<Core::UserLocalData>& startingRecord) {
  if (options.App.WritableFolder.empty()) {
    _tempFolder = std::make_unique<engine::TempFolder>();
    options.App.WritableFolder = _tempFolder->Path();
  }
  _dataFolder = options.App.WritableFolder;
  _height = options.App.Height;
  _app = std::make_unique<engine::Application>(options.App);
  if (startingRecord) Core::UserRecordFile::Save(*startingRecord);
  scene::BuildGame(options);
}

Driver::~Driver() {
  // The application saves and tears the scene down before its folder goes.
  _app.reset();
}

Core::GameDirector* Driver::Director() {
  // The scene always has one; asking for it before would make a bare one.
  return &Core::GameDirector::Instance();
}

Core::GameController* Driver::Game() {
  auto* director = Director();
  return director ? director->_gameController.Get() : nullptr;
}

Core::GUIManager* Driver::Gui() {
  auto* director = Director();
  return director ? director->_guiManager.Get() : nullptr;
}

// A board of size 0 has not been built yet and is answered as null, so callers need only one test
// before they use its cells.
Core::BoardController* Driver::Board() {
  auto* director = Director();
  Core::BoardController* board = director ? director->_boardController.Get() : nullptr;
  return board && board->BoardSize() > 0 ? board : nullptr;
}

// Steps without regard to real time, even while other threads are at work; only Settle holds the
// frames back for them. A count of 0 does nothing.
void Driver::Frames(int count) {
  if (count < 0) throw DriverError("a count of frames cannot be negative");
  for (int i = 0; i < count; ++i) StepOnce();
}

// Judges a single moment. A step that has just ended may be followed by another, which is why
// Settle asks for several restful frames in a row.
bool Driver::IsSettled() const {
  auto* director = Director();
  auto* gui = Gui();
  if (!director || !gui || !gui->IsGUIReady()) return false;
  const Core::GameState state = director->GameState();
  if (state == Core::GameState::Initialzing || state == Core::GameState::Loading) return false;
  // As the application's rest, less the routines that only yield frame after frame.
  if (engine::Routines::CountWaitingForTime() > 0 || engine::Tweens::CountFinite() > 0 ||
      engine::MainThread::IsWorkPending() || engine::Input::HasQueuedEvents())
    return false;
  // Swipes that are queued while the level is paused, over or out of moves wait for the player to play on.
  auto* game = Game();
  const bool isInPlay = game && !game->IsPause() && !game->IsWin();
  if (auto* board = Board()) {
    if (isInPlay && board->GetMoveLeft() != 0 && board->QueuedSwipeCount() > 0) return false;
    // A step that waits for the player, such as for the target of a skill, counts as rest, because
    // no number of frames would end it.
    if (board->IsStepUnderWay() && !board->IsAwaitingPlayer()) return false;
  }
  return true;
}

void Driver::Settle(double limitSeconds, const std::function<void()>& watch) {
  if (_app->IsPaused()) throw DriverError("the application is paused; resume it first");
  // The limit is counted in frames of the fixed step, so it measures game time and not how long
  // the machine takes.
  const auto limit = static_cast<std::int64_t>(std::lround(limitSeconds / engine::Application::FixedStep));
  int restful = 0;
  const auto isLongEnough = [](int restful) {
    // More timed routines than ones waiting for time means that some merely yield each frame. They
    // might still finish, so rest must then hold for 30 frames instead of 3.
    const bool onlyLoops = engine::Routines::CountTimed() > engine::Routines::CountWaitingForTime();
    return restful >= (onlyLoops ? RestFramesBesideYields : RestFrames);
  };
  // The count starts at 0, so even a game already at rest advances by at least three frames. This
  // gives input or events posted just before the call a chance to take effect.
  for (std::int64_t frame = 0; !isLongEnough(restful); ++frame) {
    if (frame >= limit)
      throw DriverError(
          fmt::format("the game did not settle within {} s: {}", limitSeconds, WhatIsUnderWay()));
    if (engine::Application::ExitCode()) throw DriverError("the game has quit");
    StepKeepingRealTime();
    if (watch) watch();
    // One busy frame starts the count again: after rest, rest, busy, the full number of restful
    // frames is needed once more.
    restful = IsSettled() ? restful + 1 : 0;
  }
}

// Serves as the text of Settle's time-out. It names the conditions that IsSettled tests, along
// with context such as the view shown, so a new condition there should get its words here.
std::string Driver::WhatIsUnderWay() const {
  std::string what = fmt::format("state {}, {} routines waiting for time, {} finite tweens",
                                 Core::NameOf(Director()->GameState()),
                                 engine::Routines::CountWaitingForTime(), engine::Tweens::CountFinite());
  if (engine::MainThread::IsWorkPending()) what += ", work of other threads";
  if (engine::Input::HasQueuedEvents()) what += ", queued input";
  // The state may only be read once HasState says there is one, hence the order of these branches.
  if (auto* gui = Gui(); !gui || !gui->IsGUIReady()) {
    what += ", the interface not ready";
  } else if (gui->HasState()) {
    const Core::State& state = Core::GUIManager::State();
    what += fmt::format(", showing {} {} {}", Core::NameOf(state.CurrentView),
                        Core::NameOf(state.CurrentPopup), Core::NameOf(state.CurrentHUD));
  }
  if (auto* game = Game(); game && game->IsPause()) what += ", the level paused";
  if (auto* board = Board()) {
    what += fmt::format(", {} queued swipes, {}", board->QueuedSwipeCount(),
                        board->CanMove() ? "open to moves" : "closed to moves");
    if (board->IsStepUnderWay()) what += board->IsAwaitingPlayer() ? ", a skill waiting" : ", a board step";
  }
  return what;
}

void Driver::StepKeepingRealTime() {
  // A request runs on in real time, so the frames must not outrun it, or every time-out would pass at once.
  const bool isWaiting = engine::MainThread::IsWorkPending();
  const auto start = std::chrono::steady_clock::now();
  StepOnce();
  if (isWaiting) {
    // Sleeps until a point counted from before the step, so the step's own time is part of the
    // wait. A step that took longer than that is followed by no sleep.
    std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              std::chrono::duration<double>(engine::Application::FixedStep)));
  }
}

void Driver::DeliverInput() {
  // A paused application takes no input; the events wait for it to come back.
  while (engine::Input::HasQueuedEvents() && !_app->IsPaused()) StepOnce();
}

void Driver::StepOnce() {
  _app->Step();
  // As the game's own loop does; nothing without a window.
  if (!_app->IsPaused()) _app->ShowFrame();
  // Runs for paused frames too, and before the `watch` given to Settle, which is called once the
  // step has returned.
  if (_watch) _watch();
}

// Both events are queued at the same position before any frame runs; DeliverInput then plays them
// out.
void Driver::Tap(Vec2 at) {
  const Vec2 position = FromTopLeft(at, _height);
  engine::Input::Press(ScriptedDevice, position);
  engine::Input::Release(ScriptedDevice, position);
  DeliverInput();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  const Vec2 start = FromTopLeft(from, _height), end = FromTopLeft(to, _height);
  engine::Input::Press(ScriptedDevice, start);
  DeliverInput();
  // Makes five movements, at 1/6 to 5/6 of the way, and the release at the end point is the sixth.
  // From x 0 to x 60 the pointer moves to 10, 20, 30, 40 and 50 and lets go at 60. Delivering each
  // event before queuing the next gives each its own frame.
  for (int step = 1; step < DragSteps; ++step) {
    engine::Input::Move(ScriptedDevice, start + (end - start) * (static_cast<float>(step) / DragSteps));
    DeliverInput();
  }
  engine::Input::Release(ScriptedDevice, end);
  DeliverInput();
}

void Driver::Swipe(SwipeDirection direction) {
  auto* board = Board();
  if (!board) throw DriverError("there is no board to swipe on");
  const int last = board->BoardSize() - 1;
  const Vec2 topLeft = CellCenter(0, 0), bottomRight = CellCenter(last, last);
  const Vec2 middle = (topLeft + bottomRight) / 2.f;
  // Half the length of the swipe, as it runs from middle - way to middle + way. With the outer
  // cell centres at x 100 and x 600, reach is 500 * 0.4 / 2 = 100, so a swipe to the right goes
  // from 250 to 450. The board has as many rows as columns, so the width serves for vertical
  // swipes too.
  const float reach = std::abs(bottomRight.x - topLeft.x) * SwipeShare / 2;
  Vec2 way{0};
  switch (direction) {
    // Up is negative because y counts downward from the top here; Tap and Drag do the flip.
    case SwipeDirection::Up: way = {0, -reach}; break;
    case SwipeDirection::Down: way = {0, reach}; break;
    case SwipeDirection::Left: way = {-reach, 0}; break;
    case SwipeDirection::Right: way = {reach, 0}; break;
  }
  Drag(middle - way, middle + way);
}

// Refuses cells outside the board before asking for them; rows and columns count from 0 to
// BoardSize() - 1.
Vec2 Driver::CellCenter(int row, int col) const {
  auto* board = Board();
  if (!board) throw DriverError("there is no board");
  if (row < 0 || col < 0 || row >= board->BoardSize() || col >= board->BoardSize())
    throw DriverError("the board has no cell (" + std::to_string(row) + "," + std::to_string(col) + ")");
  return FromTopLeft(engine::ScreenCenterOf(board->GetCellAt(row, col).Node()), _height);
}

void Driver::TapCell(int row, int col) { Tap(CellCenter(row, col)); }

void Driver::Press(const std::string& path) {
  // The buttons are looked up afresh on each call, since what covers them may have changed. If two
  // share a path, the first in drawing order is tapped.
  for (const ButtonSpot& button : ReachableButtons(_height)) {
    if (button.Path == path) return Tap(button.Center);
  }
  throw DriverError("no button that a tap would reach is at " + path);
}

void Driver::Back() {
  engine::Input::PressBack();
  DeliverInput();
}

// Starts the level without advancing a frame here; call Settle afterwards to let it get under way.
void Driver::Play(int level) {
  auto* game = Game();
  if (!game) throw DriverError("the game has no controller yet");
  if (level < 1) throw DriverError("levels count from 1");
  game->PlayGameAtLevel(level);
}

void Driver::Post(const std::string& bus, const std::string& query) {
  if (!Director()) throw DriverError("the game has no bus yet");
  auto& events = Core::GameDirector::Events();
  // The query is handed to the event inside the try, so an exception from building the event or
  // from handling it comes out as a DriverError that names the bus and the query.
  try {
    if (bus == "ui") {
      events.HandleEvent(Core::UIActionEvent(query));
    } else if (bus == "board") {
      events.HandleEvent(Core::BoardActionEvent(query));
    } else if (bus == "user") {
      events.HandleEvent(Core::UserDataActionEvent(query));
    } else if (bus == "sound") {
      events.HandleEvent(Core::SoundActionEvent(query));
    } else {
      throw DriverError("no bus is called '" + bus + "'; choose ui, board, user or sound");
    }
  } catch (const DriverError&) {
    throw;
  } catch (const std::exception& failure) {
    throw DriverError("the " + bus + " bus has no action in '" + query + "': " + failure.what());
  }
}

// While paused, input stays queued and Settle throws, so resume before either is needed.
void Driver::SetPaused(bool paused) { _app->SetPaused(paused); }

void Driver::Shot(const std::string& path) {
  // Turns whatever the picture's writer throws into the one exception type that callers of the
  // driver handle.
  try {
    _app->SavePicture(path);
  } catch (const std::exception& failure) {
    throw DriverError(failure.what());
  }
}

}  // namespace playtest
