/*
 * Drives a tutorial from game events: coming home or continuing after a win starts the one whose
 * index is next, and later events call NextNUX. The created tutorials listen to the same events,
 * so EnterNextStep turns away those that are not being played. When the steps run out,
 * DisableNUXView clears the view, resumes the game and lets TutorialManager move on.
 */
#include "ui/tutorials/tutorial_view.h"

#include "core/game_controller.h"
#include "core/game_director.h"
#include "input/core_input_handler.h"
#include "ui/tutorials/tutorial_manager.h"

namespace Core {

void TutorialView::OnCreate() {
  View::OnCreate();
  auto& events = GameDirector::Events();
  events.AddEventHandler<&TutorialView::HandleUIActionEvent>(this);
  events.AddEventHandler<&TutorialView::HandleBoardActionEvent>(this);
  events.AddEventHandler<&TutorialView::HandleGameState>(this);
  ResetState();
}

void TutorialView::OnDestroy() {
  // The game-state handler stays registered, and the bus drops it with the view.
  auto& events = GameDirector::Events();
  events.RemoveEventHandler<&TutorialView::HandleUIActionEvent>(this);
  events.RemoveEventHandler<&TutorialView::HandleBoardActionEvent>(this);
}

void TutorialView::HandleGameState(const GameStateEvent& event) {
  if (event.State == GameState::Home) TryStartNUX();
}

void TutorialView::HandleUIActionEvent(const UIActionEvent& event) {
  const UIAction action = event.UIActionType;
  if (action == UIAction::WinContinue) TryStartNUX();
  if (action == UIAction::Play || action == UIAction::ShowWinCalculating) NextNUX();
}

void TutorialView::HandleBoardActionEvent(const BoardActionEvent& event) {
  // The overlay stays away while the board works, until DispatchCompleted brings up the next step.
  if (event.Type == BoardAction::Move) HideIndicatorNUX();
  if (event.Type == BoardAction::DispatchCompleted) NextNUX();
}

void TutorialView::OverlayClicked() {
  if (_tutStep > 1) NextNUX();
}

void TutorialView::TryStartNUX() {
  if (!_isPlayed && _nuxIndex == TutorialManager::NUXIndex()) StartRoutine(StartNUX());
}

bool TutorialView::EnterNextStep(int stepCount) {
  if (!_isPlayed) return false;
  // With a stepCount of 4, three calls enter steps 1, 2 and 3. The fourth reaches 4, is set back
  // to 3 and ends the tutorial.
  if (++_tutStep >= stepCount) {
    _tutStep = stepCount - 1;
    DisableNUXView();
    return false;
  }
  SetActive(true);
  // Both axes are freed first, so a step needs to lock only what it forbids itself.
  CoreInputHandler::EnableSwipVertical();
  CoreInputHandler::EnableSwipeHorizon();
  return true;
}

void TutorialView::DisableNUXView() {
  ResetState();
  GameDirector::Instance().GameController().ResumeGame();
  TutorialManager::DisableNUX();
}

void TutorialView::HideIndicatorNUX() {
  PlayPointer(0);
  SetActive(false);
}

void TutorialView::ResetState() {
  _isPlayed = false;
  HideIndicatorNUX();
}

void TutorialView::Report(const std::string& eventName) {
  GameDirector::Events().HandleEvent(AnalyticsEvent(eventName));
}

}  // namespace Core
