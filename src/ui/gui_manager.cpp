/*
 * Connects the event bus to the UI state and to the three view caches. The Initialzing game state
 * creates the UI state and starts the loading of the templates. After that, UI actions pass
 * through the reducer and board events write straight into the state, and a render pass lets the
 * active views draw the result. Two static helpers place a node in the main pager or on the UI
 * camera.
 */
#include "ui/gui_manager.h"

#include <algorithm>
#include <stdexcept>

#include "board/board_controller.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "engine/application.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/scroll_view.h"

namespace Core {

const State& GUIManager::State() { return GameDirector::Instance().GUIManager().MutableState(); }

ScrollView& GUIManager::MainScroll() const { return *_mainScroll; }

// Searches pages, then HUDs, then popups, and the first match wins.
View* GUIManager::FindView(ViewType type) const {
  for (const ViewCache* cache : {&_viewCache, &_hudCache, &_popupCache})
    if (View* view = cache->Find(type)) return view;
  return nullptr;
}

void GUIManager::AssignToScroller(engine::Node& node) {
  // Without a director there is no GUI manager to ask for the pager, so the node stays where it
  // is.
  if (!GameDirector::IsValid()) return;
  const GUIManager& gui = GameDirector::Instance().GUIManager();
  node.SetParent(*gui.MainScroll().Content);
  node.SetWorldPosition(Vec2{0}).SetScale(1).SetSize(gui.ReferenceResolution());
}

void GUIManager::AssignToCameraCanvas(engine::Node& node) {
  if (!GameDirector::IsValid()) return;
  const Handle<Camera> camera = GameDirector::Instance().GameController().UICamera();
  node.SetParent(camera->Node());
  node.SetWorldPosition(Vec2{0}).SetScale(1);
  auto& canvas = node.Get<Canvas>();
  canvas.PlaneDistance = 11;
  canvas.SetCamera(camera);
}

void GUIManager::OnCreate() {
  // The reducer is filled before Dispatch is subscribed, so the first UI action already finds its
  // handler.
  BuildReducer();
  EventManager& events = GameDirector::Events();
  events.AddEventHandler<&GUIManager::Dispatch>(this);
  events.AddEventHandler<&GUIManager::OnGameStateChange>(this);
  events.AddEventHandler<&GUIManager::OnUserLocalDataChangeCompleted>(this);
  events.AddEventHandler<&GUIManager::OnBoardActionHandler>(this);
}

// Removes the same four handlers that OnCreate adds, so a handler added there needs its line here.
void GUIManager::OnDestroy() {
  EventManager& events = GameDirector::Events();
  events.RemoveEventHandler<&GUIManager::Dispatch>(this);
  events.RemoveEventHandler<&GUIManager::OnGameStateChange>(this);
  events.RemoveEventHandler<&GUIManager::OnUserLocalDataChangeCompleted>(this);
  events.RemoveEventHandler<&GUIManager::OnBoardActionHandler>(this);
}

void GUIManager::Initialize() {
  // The pages size themselves from the resolution as they are created.
  _referenceResolution = Node().Get<Canvas>().ReferenceResolution();
  // A second Initialzing would replace the state with a fresh one and load the templates again.
  _state.emplace();
  StartRoutine(LoadTemplates());
}

Routine GUIManager::LoadTemplates() {
  _isGUIReady = false;
  // Start-up waits for these without a limit, so a template that cannot be loaded ends the game.
  try {
    // The caches fill one after the other. A failure in any of them skips the rest and leaves
    // _isGUIReady false.
    co_await LoadInto(_viewCache, _viewPrefabs);
    co_await LoadInto(_hudCache, _hudPrefabs);
    co_await LoadInto(_popupCache, _popupPrefabs);
  } catch (const std::exception& failure) {
    Application::Fail(failure.what());
    co_return;
  }
  _isGUIReady = true;
}

Routine GUIManager::LoadInto(ViewCache& cache, const std::vector<ViewAssetRef>& templates) {
  for (const ViewAssetRef& entry : templates) {
    Task<Handle<View>> instantiating =
        SpawnManager::InstantiateAsync<View>(entry.AssetRef, _uIPanelContainer);
    const Handle<View> view = co_await instantiating;
    // LoadTemplates catches this and passes the text on to Application::Fail.
    if (!view) throw std::runtime_error("The template " + entry.AssetRef.GUIId + " has no view");
    cache.Add(entry.ViewType, *view);
  }
}

void GUIManager::Dispatch(const UIActionEvent& event) {
  DispatchReducer(event.UIActionType, event.QueryStr);
  // The handlers have run by now, so the views draw the state that this action leaves behind.
  RenderAll();
}

void GUIManager::OnGameStateChange(const GameStateEvent& event) {
  switch (event.State) {
    case GameState::Initialzing: Initialize(); break;
    case GameState::Loading: ShowLoading(); break;
    case GameState::Home:
      ShowHUDInnder(ViewType::HUDMain);
      ShowViewInner(ViewType::Home);
      break;
    default: break;
  }
}

void GUIManager::OnUserLocalDataChangeCompleted(const UserDataChangeCompeletedEvent&) { RenderAll(); }

// These changes are drawn by the next render; the meters' UI actions bring one in the same board step.
void GUIManager::OnBoardActionHandler(const BoardActionEvent& event) {
  BoardController& board = GameDirector::Instance().BoardController();
  if (event.Type == BoardAction::MoveCompleted) {
    MutableState().MoveLeft = board.GetMoveLeft();
  } else if (event.Type == BoardAction::DispatchCompleted) {
    Core::State& state = MutableState();
    state.Stats = board.Stats();
    // The stored value is one more than the sprite index, so index 4 is kept as 5. Taking the
    // maximum with the old value means that a later, smaller board maximum does not lower it.
    state.MaxTargetObjIndex =
        std::max(state.MaxTargetObjIndex, board.GetSpriteIndexByValue(board.MaxBoardObjValue()) + 1);
  }
}

void GUIManager::RenderAll() {
  ViewsRender();
  HUDsRender();
  PopupsRender();
}

}  // namespace Core
