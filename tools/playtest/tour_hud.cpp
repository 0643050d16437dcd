/*
 * Plays the game to moments that need a certain record, a posted message or exact timing, and
 * hands each to the caller's `take`. Each scene starts a Driver of its own and drops it on return,
 * so the scenes share no game state. Settle is used where a screen should be at rest, and a fixed
 * number of frames where an animation should be caught midway.
 */
#include "playtest/tour_hud.h"

#include "board/board_controller.h"
#include "core/game_director.h"
#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"
#include "playtest/buttons.h"
#include "playtest/driver.h"
#include "playtest/simple_player.h"
#include "ui/gui_manager.h"
#include "ui/hud/game_play_hud.h"

namespace playtest {
namespace {

// Far enough into the count that tails and coins are in the air.
constexpr int CountFrames = 70;
// Halfway through a card's turn.
constexpr int TurnFrames = 40;

// Presses only the first match, by its full path. Without a match it throws, which also ends the
// scenes still to come.
void PressEnding(Driver& driver, const std::string& ending) {
  for (const ButtonSpot& button : ReachableButtons(engine::PerRun<engine::Screen>().Height)) {
    if (!button.Path.ends_with(ending)) continue;
    driver.Press(button.Path);
    return;
  }
  throw DriverError("nothing to press like " + ending);
}

// Null without a GUI, or when the view found is not a GamePlayHUD, so callers must check.
Core::GamePlayHUD* Hud() {
  return Driver::Gui() ? dynamic_cast<Core::GamePlayHUD*>(Driver::Gui()->FindView(Core::ViewType::HUDPlay))
                       : nullptr;
}

void SwipeTutorial(const scene::GameOptions& game, const TakePicture& take) {
  Driver driver(game);
  driver.Settle();
  driver.Swipe(SwipeDirection::Left);
  driver.Settle();
  take(driver, "swipe tutorial, up or down");
  driver.Swipe(SwipeDirection::Down);
  driver.Settle();
  take(driver, "swipe tutorial, the goals");
}

void ComboTutorial(const scene::GameOptions& game, const TakePicture& take) {
  Core::UserLocalData between;
  // Starts from a record made by hand, which spares playing through the first level.
  between.NUXIndex = 1;
  between.CurrentLevel = between.LevelIndex = 1;
  Driver driver(game, between);
  driver.Settle();
  take(driver, "combo tutorial");
  driver.Swipe(SwipeDirection::Left);
  driver.Settle();
  take(driver, "combo tutorial, the cards");
  PressEnding(driver, "Cards/Hand/Card1");
  driver.Settle();
  take(driver, "combo tutorial, the free double");
}

void CardsAndGuides(const scene::GameOptions& game, int level, const TakePicture& take) {
  Driver driver(game, ReturningPlayer(level));
  driver.Settle();
  driver.Play(level);
  driver.Settle();
  // Posts the message directly, so the cards come without combos having to be played first.
  driver.Post("ui", "ComboPointChange?point=1");
  driver.Settle();
  take(driver, "combo cards");
  PressEnding(driver, "Cards/Hand/Card2");
  driver.Frames(TurnFrames);
  take(driver, "a combo card turning");
  driver.Settle();
  for (const char* skill : {"Swap", "Shuffle"}) {
    PressEnding(driver, std::string("Skills/") + skill);
    driver.Settle();
    take(driver, std::string("the guide of ") + skill);
    // The guide is closed before the next round, which has to reach the other skill's button.
    PressEnding(driver, "Guide/Header/Close");
    driver.Settle();
  }
}

void WinCount(const scene::GameOptions& game, const TakePicture& take) {
  Driver driver(game, ReturningPlayer(1));
  driver.Settle();
  driver.Play(1);
  driver.Settle();
  SimplePlayer player(5);
  const Core::BoardController* board = Driver::Board();
  // Bounded at 200 swipes of up to 600 frames each. If the moves run out or the board goes away
  // first, the scene ends without a picture.
  for (int swipes = 0; swipes < 200 && board && board->GetMoveLeft() > 0; ++swipes) {
    driver.Swipe(player.Choose(LookAtBoard()));
    // Steps one frame at a time, as Settle could run past the count before it is seen.
    for (int frame = 0; frame < 600 && !driver.IsSettled(); ++frame) {
      driver.Frames(1);
      if (Hud() && Hud()->IsShowWinCalculatingAnim()) {
        driver.Frames(CountFrames);
        take(driver, "the count of a win");
        return;
      }
    }
    // A full combo bar deals cards, which wait for one to be taken.
    for (const ButtonSpot& button : ReachableButtons(engine::PerRun<engine::Screen>().Height)) {
      if (button.Path.find("/Cards/Hand/") == std::string::npos) continue;
      driver.Press(button.Path);
      driver.Settle();
      break;
    }
    // Fetched anew, since the swipe or the card may have changed which board is live, if any.
    board = Driver::Board();
  }
}

}  // namespace

// The order here is the order in which `take` hears of the pictures.
void TourLevelMoments(const scene::GameOptions& game, int level, const TakePicture& take) {
  SwipeTutorial(game, take);
  ComboTutorial(game, take);
  CardsAndGuides(game, level, take);
  WinCount(game, take);
}

}  // namespace playtest
