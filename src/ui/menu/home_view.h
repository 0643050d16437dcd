// The home page: the player's coins and level, and the button that leads into it.
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "ui/menu/menu_page.h"

namespace Core {

class HomeView : public MenuPage {
 public:
  // Set by the scene.
  Handle<Button> _btnPlay;
  Handle<Label> _currentCoinText;
  Handle<Label> _levelText;
  Handle<engine::Node> _extraRewardIcon;

  void Render() override;
  void Show() override;

 protected:
  void OnFirstFrame() override;
};

}  // namespace Core
