// Runs the whole game on the fixed step, and plays it through scripted pointer input. It has no window unless
// its options ask for one; a window shows every frame the driver advances.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/user/user_local_data.h"
#include "engine/application.h"
#include "engine/geometry.h"
#include "scene/game_options.h"

namespace engine {
class TempFolder;
}

namespace Core {
class BoardController;
class GameController;
class GameDirector;
class GUIManager;
}  // namespace Core

namespace playtest {

// What a command of the driver throws when it cannot do what was asked; the game goes on.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class SwipeDirection { Up, Down, Left, Right };

// "up", "down", "left" or "right", as a script names it.
const char* NameOf(SwipeDirection direction);

class Driver {
 public:
  static constexpr double SettleLimitSeconds = 120;

  // Builds the game in a new application. Without a writable folder it plays in a fresh temporary one, which
  // goes with the driver. A starting record is stored before the game looks for one. Only one driver can
  // exist at a time.
  explicit Driver(scene::GameOptions options = {},
                  const std::optional<Core::UserLocalData>& startingRecord = {});
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  engine::Application& App() { return *_app; }
  const std::string& DataFolder() const { return _dataFolder; }

  void Frames(int count);
  // Runs until start-up has ended and nothing is under way but endless loops and waits for the player.
  // Throws when that takes more than `limitSeconds` of game time. `watch` runs after every frame.
  void Settle(double limitSeconds = SettleLimitSeconds, const std::function<void()>& watch = {});
  // What Settle waits for, as it stands now.
  bool IsSettled() const;
  // What keeps the game from settling, in words.
  std::string WhatIsUnderWay() const;

  // Pixels from the top left, as on the screen the player sees.
  void Tap(engine::Vec2 at);
  void Drag(engine::Vec2 from, engine::Vec2 to);
  // Press, drag and release across the middle of the board.
  void Swipe(SwipeDirection direction);
  void TapCell(int row, int col);
  // Taps the centre of a button that a tap would reach now, named by its path from `Buttons`.
  void Press(const std::string& path);
  // The back key, as the escape key in the window.
  void Back();
  // Through GameController::PlayGameAtLevel.
  void Play(int level);
  // `bus` is ui, board, user or sound; the query names an action of that bus.
  void Post(const std::string& bus, const std::string& query);
  // The application goes to the background, or comes back.
  void SetPaused(bool paused);
  void Shot(const std::string& path);

  // Runs after every frame that the driver advances, until replaced; empty to stop.
  void WatchFrames(std::function<void()> watch) { _watch = std::move(watch); }

  // Where the middle of a cell is on the screen, in pixels from the top left. Throws without a board.
  engine::Vec2 CellCenter(int row, int col) const;

  // Null while the scene lacks them, or, for the board, before a level has been built.
  static Core::GameDirector* Director();
  static Core::GameController* Game();
  static Core::GUIManager* Gui();
  static Core::BoardController* Board();

 private:
  // Feeds the queued pointer events to the game, one frame for each stage.
  void DeliverInput();
  void StepKeepingRealTime();
  void StepOnce();

  std::unique_ptr<engine::TempFolder> _tempFolder;
  std::string _dataFolder;
  std::unique_ptr<engine::Application> _app;
  int _height = 0;
  std::function<void()> _watch;
};

// A player who has been through the tutorials and is on `level`.
Core::UserLocalData ReturningPlayer(int level = 2);

// Pixels from the top left to the engine's, which count from the bottom left, and back.
engine::Vec2 FromTopLeft(engine::Vec2 pixel, int screenHeight);

}  // namespace playtest
