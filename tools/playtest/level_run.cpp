/*
 * Plays a level turn by turn: the player picks a swipe from the board as it stands, the driver
 * carries it out and lets the game settle, and this repeats until a win, a loss or the board's
 * disappearance. The win is looked for while the game settles, so that the moves left are read as
 * it happens.
 */
#include "playtest/level_run.h"

#include <fmt/format.h>

#include "board/board_controller.h"
#include "board/star_reward_handler.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"
#include "playtest/buttons.h"
#include "playtest/game_report.h"
#include "ui/gui_manager.h"

namespace playtest {
namespace {

// Swipes that move nothing cost no move, so a level on which nothing can move would go on for ever.
constexpr int SwipesPerMove = 4;

bool IsWon() {
  const Core::GameController* game = Driver::Game();
  return game && game->IsWin();
}

bool IsLost(const Core::BoardController& board) {
  const bool hasLosePopup =
      Driver::Gui() && Core::GUIManager::State().CurrentPopup == Core::ViewType::PopupLoseInfo;
  return hasLosePopup || board.GetMoveLeft() <= 0;
}

// A full combo meter deals cards, and swipes wait until one is taken. Taking one uses no skill.
bool TakeDealtCard(Driver& driver) {
  for (const ButtonSpot& button : ReachableButtons(engine::PerRun<engine::Screen>().Height)) {
    if (button.Path.find("/Cards/Hand/") == std::string::npos) continue;
    driver.Press(button.Path);
    return true;
  }
  return false;
}

}  // namespace

LevelOutcome PlayLevel(Driver& driver, SimplePlayer& player, int level, double thinkSeconds) {
  driver.Settle();
  driver.Play(level);
  driver.Settle();
  const Core::BoardController* board = Driver::Board();
  if (!board) throw DriverError("level " + std::to_string(level) + " built no board");

  LevelOutcome outcome;
  // With 20 moves left the limit is 4 * (20 + 1) = 84, and an 85th turn throws. Turns that take a
  // dealt card count too.
  const int swipeLimit = SwipesPerMove * (board->GetMoveLeft() + 1);
  std::optional<int> movesAtWin;
  // Only the first sighting of the win is kept, so later calls cannot overwrite the count.
  const auto watchForWin = [&] {
    if (!movesAtWin && IsWon() && Driver::Board()) movesAtWin = Driver::Board()->GetMoveLeft();
  };
  watchForWin();
  // The win is tested first, so one made with the last move is not taken for a loss.
  while (!movesAtWin && !IsLost(*board)) {
    if (outcome.Swipes++ >= swipeLimit)
      throw DriverError(fmt::format("level {} neither ended nor spent its moves in {} swipes: {}", level,
                                    swipeLimit, DescribeGame(driver).dump()));
    if (thinkSeconds > 0) driver.App().StepSeconds(thinkSeconds);
    if (!TakeDealtCard(driver)) driver.Swipe(player.Choose(LookAtBoard()));
    driver.Settle(Driver::SettleLimitSeconds, watchForWin);
    // Settling may have changed or removed the board, so the old pointer is not reused.
    board = Driver::Board();
    if (!board) break;
  }
  if (movesAtWin) {
    outcome.Won = true;
    outcome.MovesLeft = *movesAtWin;
    driver.Settle();
    outcome.Stars = Core::GameDirector::Instance().StarRewardHandler().GetTotalStar();
  }
  return outcome;
}

int CountLevels() {
  int count = 0;
  while (Core::GameDataManager::GetLevelDefinition(count + 1)) ++count;
  return count;
}

}  // namespace playtest
