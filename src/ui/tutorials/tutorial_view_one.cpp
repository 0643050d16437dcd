/*
 * Starts its level after a short wait and then goes through three steps, which set the allowed
 * swipe direction, the message and the pointer. The fourth call of NextNUX ends the tutorial.
 */
#include "ui/tutorials/tutorial_view_one.h"

#include <array>

#include "core/game_controller.h"
#include "core/game_director.h"
#include "input/core_input_handler.h"
#include "ui/tutorials/tutorial_manager.h"

namespace Core {

namespace {
// Its size is also the step count. Entry 0 stands for the time before the first step.
constexpr std::array Messages{"", "Swipe for Merge", "Finish goals before move run out", ""};
}

Routine TutorialViewOne::StartNUX() {
  // Set before the wait, so that TryStartNUX cannot start the tutorial again in the meantime.
  _isPlayed = true;
  Report("tu1_begin");
  TutorialManager::HideAllTags(_uiTag);
  co_await Seconds(0.1f);
  GameDirector::Instance().GameController().PlayGameAtLevel(_levelIndex);
}

void TutorialViewOne::NextNUX() {
  if (!EnterNextStep(Messages.size())) return;

  switch (_tutStep) {
    case 1:
      CoreInputHandler::DisableSwipVertical();
      _message->SetText(Messages[1]);
      PlayPointer(1);
      break;
    case 2:
      Report("tu1_swipe_1");
      CoreInputHandler::DisableSwipeHorizon();
      _message->SetText(Messages[2]);
      PlayPointer(2);
      break;
    default:
      // DisableNUXView resumes the game.
      GameDirector::Instance().GameController().PauseGame();
      Report("tu1_swipe_2");
      TutorialManager::ShowTag(UITag::NUX_1);
      // A swipe that was queued ahead never hid the pointer, and the tap that goes on is offered only
      // without.
      PlayPointer(0);
  }
}

}  // namespace Core
