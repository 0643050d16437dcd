/*
 * Moves between pages, popups and HUDs by asking a cache to show or hide a view and storing its
 * answer in the UI state as the current one. Pages and popups share one history, from which going
 * back pops, while HUDs stay out of it.
 */
#include "ui/gui_manager.h"

namespace Core {

void GUIManager::ShowViewInner(std::string_view name) {
  ShowAndRemember(_viewCache, name, MutableState().CurrentView, MutableState().CurrentPopup);
}

void GUIManager::ShowPopupInner(std::string_view name) {
  ShowAndRemember(_popupCache, name, MutableState().CurrentPopup, MutableState().CurrentView);
}

void GUIManager::ShowAndRemember(const ViewCache& cache, std::string_view name, ViewType& current,
                                 ViewType& otherKind) {
  // A copy, because `current` refers into the state and the next line overwrites it.
  const ViewType previous = current;
  current = cache.Show(name, previous);
  // A request that changes nothing adds no entry, or going back would need an extra step.
  if (current == previous) return;
  // Clearing the other kind lets BackInner show the page beneath a popup as a change. If it still
  // counted as current, it would be dropped from the history for good.
  otherKind = ViewType::None;
  _showHistory.push_back(current);
}

void GUIManager::ShowHUDInnder(std::string_view name) {
  MutableState().CurrentHUD = _hudCache.Show(name, MutableState().CurrentHUD);
}

void GUIManager::HideViewInner(std::string_view name) {
  MutableState().CurrentView = _viewCache.Hide(name, MutableState().CurrentView);
}

void GUIManager::HidePopupInner(std::string_view name) {
  MutableState().CurrentPopup = _popupCache.Hide(name, MutableState().CurrentPopup);
}

void GUIManager::HideHUDInner(std::string_view name) {
  MutableState().CurrentHUD = _hudCache.Hide(name, MutableState().CurrentHUD);
}

void GUIManager::ShowViewByType(ViewType type) {
  if (_popupCache.Contains(type))
    ShowPopupInner(type);
  else if (_viewCache.Contains(type))
    ShowViewInner(type);
}

void GUIManager::HideViewByType(ViewType type) {
  if (_popupCache.Contains(type))
    HidePopupInner(type);
  else if (_viewCache.Contains(type))
    HideViewInner(type);
}

// The history must not be empty, so callers test it first.
ViewType GUIManager::PopHistory() {
  const ViewType top = _showHistory.back();
  _showHistory.pop_back();
  return top;
}

void GUIManager::BackInner() {
  if (!_showHistory.empty()) HideViewByType(PopHistory());
  // Showing the entry beneath puts it back on the history.
  if (!_showHistory.empty()) ShowViewByType(PopHistory());
}

void GUIManager::CloseAllHistory() {
  while (!_showHistory.empty()) HideViewByType(PopHistory());
}

}  // namespace Core
