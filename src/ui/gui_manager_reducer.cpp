/*
 * Turns UI actions into changes of the UI state, of the views on show and of the game itself.
 * BuildReducer registers one handler for each action it knows, and GUIManager::Dispatch runs them
 * and then renders, which is why most handlers do not render themselves. Arguments arrive as a
 * query string from which a handler reads its values by key.
 */
#include <algorithm>

#include "board/board_controller.h"
#include "core/game_const.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "ui/game_background_handler.h"
#include "ui/gui_manager.h"
#include "ui/tutorials/tutorial_manager.h"

namespace Core {

void GUIManager::BuildReducer() {
  const auto on = [this](UIAction handled, void (GUIManager::*handler)(const std::string&)) {
    // The action and the handler are captured by value, because the parameters of `on` are gone by
    // the time an action arrives. Each entry tests the action itself, so one that is not listed
    // changes nothing.
    DispatchReducer.Add([=, this](UIAction action, const std::string& query) {
      if (action == handled) (this->*handler)(query);
    });
  };
  on(UIAction::ShowView, &GUIManager::ShowView);
  on(UIAction::ShowHUD, &GUIManager::ShowHUD);
  on(UIAction::ShowPopup, &GUIManager::ShowPopup);
  on(UIAction::Play, &GUIManager::PlayGame);
  on(UIAction::Loading, &GUIManager::Loading);
  on(UIAction::Highlight, &GUIManager::HandleHightlight);
  on(UIAction::GoalChange, &GUIManager::GoalChange);
  on(UIAction::StarRewardChange, &GUIManager::StarRewardChange);
  on(UIAction::Back, &GUIManager::BackHandle);
  on(UIAction::BackToHome, &GUIManager::BackToHomeHandler);
  on(UIAction::ClosePopup, &GUIManager::ClosePopupHandler);
  on(UIAction::WinContinue, &GUIManager::WinContinueHandler);
  on(UIAction::SetStats, &GUIManager::StatsChangeHandler);
}

void GUIManager::ShowView(const std::string& query) { ShowViewInner(Query::GetString("currentView", query)); }

void GUIManager::ShowHUD(const std::string& query) { ShowHUDInnder(Query::GetString("hud", query)); }

void GUIManager::ShowPopup(const std::string& query) { ShowPopupInner(Query::GetString("popup", query)); }

void GUIManager::PlayGame(const std::string&) {
  // A level can start before Initialize has made the state, so it is created here instead of
  // throwing as MutableState would.
  Core::State& state = _state ? *_state : _state.emplace();
  state.Reset();
  const auto level = state.LevelDefinition();
  // This check also covers the next line. Without a level it throws before the history or the HUD
  // is touched.
  state.RewardCoin = Require(level, "the current level").CoinReward;
  state.MoveLeft = level->LimitMoves;
  CloseAllHistory();
  ShowHUDInnder(ViewType::HUDPlay);
}

void GUIManager::Loading(const std::string& query) {
  const int percent = Query::GetInt("percent", query);
  std::string message = Query::GetString("message", query);
  std::optional<LoadingData>& data = MutableState().LoadingData;
  if (!data) data.emplace();
  // The percentage is an increment, not a total: from 30, a step of 80 makes 110 and is cut to
  // 100.
  data->ProgressValue = std::min(data->ProgressValue + static_cast<float>(percent), 100.f);
  data->ProgressMessage = std::move(message);
  UpdateLoadingInner();
}

void GUIManager::UpdateLoadingInner() {
  // The loading screen is set by the scene and not loaded into a cache with the templates, so
  // RenderAll does not reach it.
  if (_loading->IsActive()) _loading->Render();
}

void GUIManager::HandleHightlight(const std::string& query) {
  if (Query::GetBool("isOn", query))
    _backgroundHandler->ShowOverlay();
  else
    _backgroundHandler->HideOverlay();
}

void GUIManager::GoalChange(const std::string&) {
  MutableState().Goals = GameDirector::Instance().BoardController().CloneGoalData();
}

void GUIManager::StarRewardChange(const std::string& query) {
  MutableState().StarRewardPoint = Query::GetFloat("point", query);
}

void GUIManager::BackHandle(const std::string&) {
  BackInner();
  // Ends the pause under which a popup was opened, as GamePlayHUD::AcceptQuit does before it asks
  // about quitting.
  GameDirector::Instance().GameController().ResumeGame();
}

void GUIManager::BackToHomeHandler(const std::string&) {
  // The popup goes first, because showing Home can clear CurrentPopup, and then nothing would say
  // which popup to hide.
  HidePopupInner(MutableState().CurrentPopup);
  ShowViewInner(ViewType::Home);
  ShowHUDInnder(ViewType::HUDMain);
  GameDirector::SetState(GameState::Home);
}

void GUIManager::ClosePopupHandler(const std::string&) {
  HidePopupInner(MutableState().CurrentPopup);
  // Reaches further than the popup: pages and popups still in the history are hidden as well,
  // while the HUD stays.
  CloseAllHistory();
}

void GUIManager::WinContinueHandler(const std::string& query) {
  // The pending tutorial answers this action itself, by starting its level.
  if (TutorialManager::HaveNUXToPlay()) return;
  GameDirector::Instance().GameController().GoNextLevel();
  // The index is read after GoNextLevel. When it equals PassedLevelToHome the level popup still
  // opens, and only a higher one leads home.
  if (MutableState().UserLocalData().value().LevelIndex > GameConst::PassedLevelToHome)
    BackToHomeHandler(query);
  else
    ShowPopupInner(ViewType::PopupLevelInfo);
}

void GUIManager::StatsChangeHandler(const std::string&) {
  MutableState().Stats = GameDirector::Instance().BoardController().Stats();
}

}  // namespace Core
