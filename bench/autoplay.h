// Plays one level from Home to its end and back to Home, deciding before each frame, as a player at the
// screen would: it acts only once the game has come to rest, and its presses reach the game one stage a
// frame.
#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "board/board_controller.h"
#include "core/events/events.h"
#include "core/events/query.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "engine/anim/tween.h"
#include "engine/canvas/pointer.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/per_run.h"
#include "engine/scene/routines.h"
#include "playtest/buttons.h"
#include "playtest/driver.h"
#include "playtest/level_run.h"
#include "playtest/simple_player.h"
#include "ui/gui_manager.h"

namespace bench {

// The 7x7 level of the shipped campaign whose cells hold the most pieces, obstacles and ground at the start.
inline int BusiestLevel() {
  static const int busiest = [] {
    const playtest::Driver driver;
    int best = 0, mostFilled = -1;
    for (int level = 1, count = playtest::CountLevels(); level <= count; ++level) {
      const auto definition = Core::GameDataManager::GetLevelDefinition(level);
      if (!definition->BoardDefinition || definition->BoardDefinition->BoardSize != 7) continue;
      int filled = 0;
      for (const auto& row : definition->CellDefinitions)
        filled += static_cast<int>(std::ranges::count_if(row, [](const Core::CellDefinition& cell) {
          return cell.BoardObjectId != 0 || cell.DebuffId != 0 || cell.EnviromentId != 0;
        }));
      if (filled > mostFilled) std::tie(best, mostFilled) = std::pair(level, filled);
    }
    if (best == 0) throw std::runtime_error("the campaign has no 7x7 level");
    return best;
  }();
  return busiest;
}

class Autoplay {
 public:
  Autoplay(int level, std::uint64_t seed) : _level(level), _player(seed) {}

  // Queues the next deed once the game is at rest. False once the level is over and Home is back at rest.
  bool BeforeFrame() {
    if (!IsQuiet()) {
      _quietFrames = 0;
      return true;
    }
    if (++_quietFrames < QuietFramesNeeded()) return true;
    _quietFrames = 0;
    return Act();
  }

  // Home has been reached at rest and the level chosen.
  bool Started() const { return _started; }
  int Swipes() const { return _swipes; }
  bool Won() const { return _won; }

 private:
  static constexpr int DragSteps = 6;

  static bool IsQuiet() {
    return engine::Routines::CountWaitingForTime() == 0 && engine::Tweens::CountFinite() == 0 &&
           !engine::MainThread::IsWorkPending() && !engine::Input::HasQueuedEvents();
  }
  // Routines that wait a frame at a time for ever would keep a shorter rest from meaning anything.
  static int QuietFramesNeeded() {
    return engine::Routines::CountTimed() > engine::Routines::CountWaitingForTime() ? 30 : 3;
  }

  static std::optional<playtest::ButtonSpot> ButtonWhere(const std::string& part) {
    for (const playtest::ButtonSpot& button : playtest::ReachableButtons(Height()))
      if (button.Path.find(part) != std::string::npos) return button;
    return std::nullopt;
  }
  static int Height() { return engine::PerRun<engine::Screen>().Height; }

  static void Tap(engine::Vec2 fromTopLeft) {
    const engine::Vec2 at = playtest::FromTopLeft(fromTopLeft, Height());
    engine::Input::Press(engine::PointerDevice::Mouse, at);
    engine::Input::Release(engine::PointerDevice::Mouse, at);
  }

  void Swipe(const Core::BoardController& board) {
    const int last = board.BoardSize() - 1;
    const engine::Vec2 first = engine::ScreenCenterOf(board.GetCellAt(0, 0).Node());
    const engine::Vec2 middle = (first + engine::ScreenCenterOf(board.GetCellAt(last, last).Node())) / 2.f;
    const float reach = std::abs(middle.x - first.x) * 0.4f;
    engine::Vec2 way{0};
    switch (_player.Choose(playtest::LookAtBoard())) {
      case playtest::SwipeDirection::Up: way = {0, reach}; break;
      case playtest::SwipeDirection::Down: way = {0, -reach}; break;
      case playtest::SwipeDirection::Left: way = {-reach, 0}; break;
      case playtest::SwipeDirection::Right: way = {reach, 0}; break;
    }
    engine::Input::Press(engine::PointerDevice::Mouse, middle - way);
    for (int step = 1; step < DragSteps; ++step)
      engine::Input::Move(engine::PointerDevice::Mouse,
                          middle - way + way * (2.f * static_cast<float>(step) / DragSteps));
    engine::Input::Release(engine::PointerDevice::Mouse, middle + way);
    ++_swipes;
  }

  bool Act() {
    Core::GameController* game = playtest::Driver::Game();
    const Core::BoardController* board = playtest::Driver::Board();
    const Core::State& state = Core::GUIManager::State();
    if (!_started) {
      if (state.CurrentView != Core::ViewType::Home) return true;
      _started = true;
      game->PlayGameAtLevel(_level);
      return true;
    }
    if (_hasLeft && state.CurrentView == Core::ViewType::Home) return false;
    // The last level's board and its win stay until the new level has been built.
    if (!_hasBegun) {
      _hasBegun = board && board->CanMove() && !game->IsWin();
      return true;
    }
    if (game->IsWin() || state.CurrentPopup == Core::ViewType::PopupLoseInfo ||
        (board && board->GetMoveLeft() <= 0)) {
      _won |= game->IsWin();
      return LeaveLevel();
    }
    if (const auto card = ButtonWhere("/Cards/Hand/")) {
      Tap(card->Center);
    } else if (board && board->CanMove()) {
      Swipe(*board);
    } else {
      throw std::runtime_error("the level waits for something that the autoplay does not do");
    }
    return true;
  }

  // The win's own button leads Home. A level that has run out of moves waits for more to be bought, so a
  // loss goes Home the way the quit popup's confirmation does.
  bool LeaveLevel() {
    if (const auto next = ButtonWhere("Win/TapToContinue/"))
      Tap(next->Center);
    else
      Core::GameDirector::Events().HandleEvent(
          Core::UIActionEvent(Core::Query::Create(Core::UIAction::BackToHome)));
    _hasLeft = true;
    return true;
  }

  int _level;
  playtest::SimplePlayer _player;
  bool _started = false;
  bool _won = false;
  bool _hasBegun = false;
  bool _hasLeft = false;
  int _swipes = 0;
  int _quietFrames = 0;
};

}  // namespace bench
