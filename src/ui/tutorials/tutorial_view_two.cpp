/*
 * Starts a level with the combo bar preset, leaves the player a sideways swipe to fill it, and
 * swaps the picked card for GainOne. The event handlers note a full bar and collect the merged
 * pieces, and StepTwo locks swiping or ends the tutorial depending on the bar. After a card is
 * picked, a timed routine places a hand on a merged piece and asks for the skill guide.
 */
#include "ui/tutorials/tutorial_view_two.h"

#include <array>

#include "board/board_controller.h"
#include "board/board_object.h"
#include "board/combo_handler.h"
#include "board/skill.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "input/core_input_handler.h"
#include "ui/tutorials/tutorial_manager.h"

namespace Core {

namespace {
// Three entries make two steps, and the third call of NextNUX ends the tutorial.
constexpr std::array Messages{"", "Merge two or more to fill up\nthe combo bar", ""};
constexpr float PresetComboPercent = 95;
}  // namespace

Routine TutorialViewTwo::StartNUX() {
  _isPlayed = true;
  TutorialManager::HideAllTags(_uiTag);
  Report("tu2_begin");
  co_await Seconds(0.25f);
  GameDirector::Instance().GameController().PlayGameAtLevel(_levelIndex);
}

void TutorialViewTwo::NextNUX() {
  if (!EnterNextStep(Messages.size())) return;
  if (_tutStep == 1)
    StepOne();
  else
    StepTwo();
}

void TutorialViewTwo::StepOne() {
  TutorialManager::ShowTag(_uiTag);
  CoreInputHandler::DisableSwipVertical();
  _message->SetText(Messages[1]);
  PlayPointer(1);
  GameDirector::Instance().ComboHandler().SetupComboPoint(PresetComboPercent);
}

// The event for the full bar has to arrive before this step, because _isComboFull is read only
// once.
void TutorialViewTwo::StepTwo() {
  // Remote values or a level update can leave the bar short. No cards come then to unlock the axes again.
  if (!_isComboFull) return DisableNUXView();
  CoreInputHandler::DisableSwipVertical();
  CoreInputHandler::DisableSwipeHorizon();
  PlayPointer(0);
}

void TutorialViewTwo::HandleUIActionEvent(const UIActionEvent& event) {
  // The base can end the tutorial in this call, so _isPlayed is checked afterwards.
  TutorialView::HandleUIActionEvent(event);
  if (!_isPlayed) return;

  if (event.UIActionType == UIAction::ComboPointChange && Query::GetFloat("point", event.QueryStr) == 1) {
    _isComboFull = true;
    Report("tu2_combo");
  }
  // The exchange sets the flag while reading it, so only the first opened card is overridden.
  if (event.UIActionType == UIAction::OpenComboCard && !std::exchange(_isOverrideComboCard, true))
    OverrideComboCard(Query::GetInt("index", event.QueryStr));
}

void TutorialViewTwo::HandleBoardActionEvent(const BoardActionEvent& event) {
  TutorialView::HandleBoardActionEvent(event);
  if (event.Type != BoardAction::MergeAt || !_isPlayed) return;
  _boardObjs.emplace_back(GameDirector::Instance().BoardController().GetBoardObjectAt(
      Query::GetInt("row", event.QueryStr), Query::GetInt("col", event.QueryStr)));
}

void TutorialViewTwo::OverrideComboCard(int pickedIndex) {
  std::array ids{1, 2, 4};
  // Picking index 1 turns 1, 2, 4 into 1, GainOne, 4. An index outside 0 to 2 throws
  // std::out_of_range.
  ids.at(pickedIndex) = SkillTableId::GainOne;
  Post(UIAction::SetComboCard,
       {Query::Pair("skillId1", ids[0]), Query::Pair("skillId2", ids[1]), Query::Pair("skillId3", ids[2])});
  Report("tu2_combo_selected");
  StartRoutine(StartAutoCastSkill());
}

Routine TutorialViewTwo::StartAutoCastSkill() {
  co_await Seconds(1.5f);
  SetHandAfterUseCombo();
  Post(UIAction::ShowSkillGuide, {Query::Pair("id", SkillTableId::GainOne), Query::Pair("fromCard", true)});
}

void TutorialViewTwo::SetHandAfterUseCombo() {
  _hand = GameDirector::Instance().SpawnManager().GetPoolObject("HandTutorial");
  // Goes back from the latest merge and passes over pieces that are gone or have no positive
  // value. If none qualifies, the hand is not moved.
  for (auto piece = _boardObjs.rbegin(); piece != _boardObjs.rend(); ++piece) {
    if (!*piece || (*piece)->Value() <= 0) continue;
    _hand->Node().SetWorldPosition((*piece)->Node().WorldPosition());
    return;
  }
}

void TutorialViewTwo::DisableNUXView() {
  // A cast that is still to come belongs to the level that was left.
  StopRoutines();
  TutorialView::DisableNUXView();
  // _hand is emptied as it is read, so the hand goes back to the pool once. It is still empty if
  // the tutorial ends before the hand was fetched.
  if (const auto hand = std::exchange(_hand, {})) hand->SelfDespawn();
}

}  // namespace Core
