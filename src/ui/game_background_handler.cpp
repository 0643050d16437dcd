/*
 * Fades the overlay group fully in or out at the shared UI animation speed.
 */
#include "ui/game_background_handler.h"

#include "core/game_controller.h"

namespace Core {

void GameBackgroundHandler::ShowOverlay() { _overlay->FadeTo(1, GameController::UIAnimSpeed()); }

void GameBackgroundHandler::HideOverlay() { _overlay->FadeTo(0, GameController::UIAnimSpeed()); }

}  // namespace Core
