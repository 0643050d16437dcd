/*
 * Connects the two buttons: quitting makes the running level lost, closing goes back.
 */
#include "ui/popups/popup_quit_game.h"

#include "core/game_controller.h"
#include "core/game_director.h"
#include "ui/navigation.h"

namespace Core {

void PopupQuitGame::OnFirstFrame() {
  _btnQuit->Clicked.Add([] { GameDirector::Instance().GameController().Lose(); });
  _btnClose->Clicked.Add(Navigation::Back);
}

}  // namespace Core
