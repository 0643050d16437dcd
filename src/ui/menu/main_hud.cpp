/*
 * Ties the tab buttons to the menu's pages. A press moves its tab at once and asks for the page,
 * while Render follows the current view, so that page changes made elsewhere move the tabs too.
 */
#include "ui/menu/main_hud.h"

#include "ui/gui_manager.h"
#include "ui/navigation.h"

namespace Core {

void MainHUD::OnCreate() {
  View::OnCreate();
  const auto wire = [this](const Handle<Button>& tab, ViewType page) {
    tab->Clicked.Add([this, page] { Show(page); });
  };
  wire(_btnMap, ViewType::Map);
  wire(_btnLeaderBoard, ViewType::Leaderboard);
  wire(_btnHome, ViewType::Home);
  wire(_btnTeam, ViewType::Team);
  wire(_btnSetting, ViewType::Setting);
}

void MainHUD::Show(ViewType view) {
  // _currentView is left to Render, which sets the same trigger again once the state has followed.
  if (_animDic.contains(view)) _anim->SetTrigger(TriggerOf(view));
  Navigation::ShowView(view);
}

Tween MainHUD::Anim(float value) { return CanvasGroup().FadeTo(value, value == 0 ? 0 : _uiAnimSpeed()); }

void MainHUD::Render() {
  const ViewType view = GUIManager::State().CurrentView;
  // A view without a tab leaves the last page remembered, so coming back to that page sets no
  // trigger.
  if (view == _currentView || !_animDic.contains(view)) return;
  _currentView = view;
  _anim->SetTrigger(TriggerOf(view));
}

}  // namespace Core
