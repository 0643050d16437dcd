// Asks whether the player really wants to give the running level up.
#pragma once

#include "engine/canvas/button.h"
#include "ui/popups/popup.h"

namespace Core {

class PopupQuitGame : public Popup {
 public:
  // Set by the scene.
  Handle<Button> _btnQuit;
  Handle<Button> _btnClose;
  Handle<engine::Node> _body;

  void Render() override {}

 protected:
  void OnFirstFrame() override;
  engine::Node& BouncingNode() const override { return *_body; }
};

}  // namespace Core
