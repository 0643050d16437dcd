/*
 * Shows itself as soon as it is created, then waits for the state event that ends it.
 */
#include "ui/menu/splash_view.h"

#include "core/game_director.h"

namespace Core {

void SplashView::OnCreate() {
  Show();
  GameDirector::Events().AddEventHandler<&SplashView::OnGameStateChange>(this);
}

void SplashView::OnGameStateChange(const GameStateEvent& event) {
  if (event.State == GameState::Home) Hide();
}

}  // namespace Core
