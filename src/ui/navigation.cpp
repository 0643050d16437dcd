/*
 * Turns navigation calls into posted UI actions; nothing here changes a view itself, and the view
 * concerned travels as a named query value.
 */
#include "ui/navigation.h"

#include "core/game_director.h"

namespace Core::Navigation {

void ShowView(ViewType view) { Post(UIAction::ShowView, {Query::Pair("currentView", view)}); }

void ShowPopup(ViewType popup) { Post(UIAction::ShowPopup, {Query::Pair("popup", popup)}); }

void Back() { Post(UIAction::Back); }

void BackToHome(ViewType fromView) { Post(UIAction::BackToHome, {Query::Pair("fromView", fromView)}); }

}  // namespace Core::Navigation
