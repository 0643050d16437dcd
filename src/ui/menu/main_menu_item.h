// Makes the view on its node a page of the main menu's pager.
#pragma once

#include "engine/scene/signal.h"
#include "ui/view.h"
#include "ui/view_type.h"

namespace Core::inline FrameworkHelper {

class MainMenuScoller;

class MainMenuItem : public Component {
 public:
  // Set by the scene.
  int _defaulIndex = 0;
  Core::ViewType _viewType = Core::ViewType::None;

  // The pager has finished scrolling to this page.
  Signal<> OnShowCompleted;

  int DefaultIndex() const { return _defaulIndex; }
  Core::ViewType ViewType() const { return _viewType; }
  Core::View& View() const { return *_view; }

  // Moves the page into the pager.
  void Init();
  void Show();
  // Hides the whole pager.
  void Hide();
  void OnShowComplete() { OnShowCompleted(); }

 protected:
  void OnCreate() override { Init(); }

 private:
  Handle<MainMenuScoller> _scroller;
  Handle<Core::View> _view;
};

}  // namespace Core::inline FrameworkHelper
