/*
 * Builds the dialog that asks before a level is left, and hands its body, close button and quit
 * button to the popup component; no clicks are wired here.
 */
#include "scene/kit/add_view.h"
#include "scene/menus/scenery.h"
#include "scene/popups/popups.h"
#include "ui/popups/popup_quit_game.h"

namespace scene {

void BuildQuitPopup(Node& root) {
  auto& popup = kit::AddView<Core::PopupQuitGame>(root);
  Node& body = kit::Dialog(root, "Leaving?", {640, 620});
  popup._body = body;
  popup._btnClose = kit::CloseButton(body);
  AddCrab(body, {0, 130}, 1.2f);
  kit::Text(body, "Your progress in this level\nwill be washed away.", kit::Body(36), {540, 100}).At(0, -36);
  popup._btnQuit = kit::Button(body, "Quit").At(Anchor::Bottom, {0, 132});
}

}  // namespace scene
