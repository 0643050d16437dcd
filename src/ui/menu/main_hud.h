// The tab bar under the main menu's pages.
#pragma once

#include <map>
#include <string>

#include "engine/anim/state_machine.h"
#include "engine/canvas/button.h"
#include "ui/view.h"
#include "ui/view_type.h"

namespace Core {

class MainHUD : public View {
 public:
  // Set by the scene.
  Handle<Button> _btnMap;
  Handle<Button> _btnLeaderBoard;
  Handle<Button> _btnHome;
  Handle<Button> _btnTeam;
  Handle<Button> _btnSetting;
  Handle<Group> _canvasGroupHomeMenu;
  Handle<StateMachine> _anim;

  void Render() override;
  // It fades in, and vanishes at once: a level's HUD takes its place, and the pages under it go at once too.
  Tween Anim(float value) override;
  using View::Show;
  // A press on that page's tab.
  void Show(ViewType view);

  // The trigger of `_anim` that raises the page's tab. Throws for a view without one.
  const std::string& TriggerOf(ViewType view) const { return _animDic.at(view); }

 protected:
  void OnCreate() override;

 private:
  ViewType _currentView = ViewType::None;
  // Two of the triggers are not named after their pages.
  const std::map<ViewType, std::string> _animDic{{ViewType::Map, "ActiveMap"},
                                                 {ViewType::Leaderboard, "ActiveStore"},
                                                 {ViewType::Home, "ActiveHome"},
                                                 {ViewType::Team, "ActiveTeam"},
                                                 {ViewType::Setting, "ActiveLeaderBoard"}};
};

}  // namespace Core
