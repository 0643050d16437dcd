// Creates every screen once, applies UI actions to the UI state, and has the active views redraw from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/assets/core_asset_ref.h"
#include "engine/scene/signal.h"
#include "ui/state.h"
#include "ui/view_cache.h"

namespace engine {
class ScrollView;
}

namespace Core {

enum class UIAction;
class GameBackgroundHandler;
struct BoardActionEvent;
struct GameStateEvent;
struct UIActionEvent;
struct UserDataChangeCompeletedEvent;

class GUIManager : public Component {
 public:
  // Set by the scene.
  Handle<View> _loading;
  std::vector<ViewAssetRef> _viewPrefabs;
  std::vector<ViewAssetRef> _hudPrefabs;
  std::vector<ViewAssetRef> _popupPrefabs;
  Handle<engine::Node> _uIPanelContainer;
  Handle<engine::Node> _debugContainer;
  Handle<ScrollView> _mainScroll;
  Handle<GameBackgroundHandler> _backgroundHandler;

  // The UI state of the director's GUI manager. Throws before the game state has become Initialzing.
  static const Core::State& State();
  bool HasState() const { return _state.has_value(); }
  // Every template has been instantiated and cached.
  bool IsGUIReady() const { return _isGUIReady; }
  ScrollView& MainScroll() const;
  Vec2 ReferenceResolution() const { return _referenceResolution; }
  // The cached page, HUD or popup of that type, or null.
  View* FindView(ViewType type) const;

  // Makes `node` a page of the main menu's pager.
  static void AssignToScroller(engine::Node& node);
  // Moves `node`, which has a canvas of its own, onto the UI camera.
  static void AssignToCameraCanvas(engine::Node& node);

  void ViewsRender() { _viewCache.RenderActive(); }
  void HUDsRender() { _hudCache.RenderActive(); }
  void PopupsRender() { _popupCache.RenderActive(); }
  void ShowLoading() { _loading->Show(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Core::State& MutableState() { return Require(_state, "the UI state"); }

  // --- Start-up and the bus: gui_manager.cpp.
  void Initialize();
  Routine LoadTemplates();
  Routine LoadInto(ViewCache& cache, const std::vector<ViewAssetRef>& templates);
  void Dispatch(const UIActionEvent& event);
  void OnGameStateChange(const GameStateEvent& event);
  void OnUserLocalDataChangeCompleted(const UserDataChangeCompeletedEvent& event);
  void OnBoardActionHandler(const BoardActionEvent& event);
  void RenderAll();

  // --- One handler for each UI action: gui_manager_reducer.cpp.
  void BuildReducer();
  void ShowView(const std::string& query);
  void ShowHUD(const std::string& query);
  void ShowPopup(const std::string& query);
  void PlayGame(const std::string& query);
  void Loading(const std::string& query);
  void HandleHightlight(const std::string& query);
  void GoalChange(const std::string& query);
  void StarRewardChange(const std::string& query);
  void BackHandle(const std::string& query);
  void BackToHomeHandler(const std::string& query);
  void ClosePopupHandler(const std::string& query);
  void WinContinueHandler(const std::string& query);
  void StatsChangeHandler(const std::string& query);
  void UpdateLoadingInner();

  // --- Showing, hiding and going back: gui_manager_navigation.cpp.
  void ShowViewInner(std::string_view name);
  void ShowPopupInner(std::string_view name);
  void ShowHUDInnder(std::string_view name);
  void HideViewInner(std::string_view name);
  void HidePopupInner(std::string_view name);
  void HideHUDInner(std::string_view name);
  void ShowViewInner(ViewType type) { ShowViewInner(NameOf(type)); }
  void ShowPopupInner(ViewType type) { ShowPopupInner(NameOf(type)); }
  void ShowHUDInnder(ViewType type) { ShowHUDInnder(NameOf(type)); }
  void HideViewInner(ViewType type) { HideViewInner(NameOf(type)); }
  void HidePopupInner(ViewType type) { HidePopupInner(NameOf(type)); }
  void HideHUDInner(ViewType type) { HideHUDInner(NameOf(type)); }
  void ShowAndRemember(const ViewCache& cache, std::string_view name, ViewType& current, ViewType& otherKind);
  void ShowViewByType(ViewType type);
  void HideViewByType(ViewType type);
  ViewType PopHistory();
  void BackInner();
  void CloseAllHistory();

  std::optional<Core::State> _state;
  Signal<UIAction, const std::string&> DispatchReducer;
  bool _isGUIReady = false;
  ViewCache _viewCache;
  ViewCache _hudCache;
  ViewCache _popupCache;
  Vec2 _referenceResolution{0};
  // The pages and popups shown since the last level start, the latest last.
  std::vector<ViewType> _showHistory;
};

}  // namespace Core
