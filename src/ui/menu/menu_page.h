// The base of the main menu's pages, which the pager scrolls to where other views fade.
#pragma once

#include "ui/menu/main_menu_item.h"

namespace Core {

class MenuPage : public View {
 public:
  Core::MainMenuItem& MainMenuItem();

  void Render() override {}
  void Show() override { MainMenuItem().Show(); }
  void Hide() override { MainMenuItem().Hide(); }

 private:
  Handle<Core::MainMenuItem> _mainMenuItem;
};

// These two have nothing to show yet but their picture.
class LeaderboardView : public MenuPage {};
class TeamView : public MenuPage {};

}  // namespace Core
