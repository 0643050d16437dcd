// How a board step keeps count of its tweens, and how it ends: exactly once, after the last of them.
#include <algorithm>

#include "board/board_controller.h"
#include "core/events/events.h"
#include "core/game_controller.h"
#include "core/game_director.h"

namespace Core {

Tween BoardController::MoveObjectTo(BoardObject& obj, Vec2 destination, bool isFillRandom) {
  // Queued swipes make the slides a little quicker, so that a fast player is not kept waiting.
  const float seconds =
      std::max(0.05f, GameController::GameSpeed() - 0.01f * static_cast<float>(_moves.size()));
  const Tween slide =
      obj.Node().MoveTo(destination, seconds).Ease(GameDirector::Instance().GameController().EaseType());
  return CountForStep(slide, isFillRandom);
}

Tween BoardController::ScaleObject(BoardObject& obj, float from, float to, bool isFillRandom, int loop) {
  // An empty view has nothing to show, so nothing waits for it.
  if (obj.Value() <= 0) return {};
  return CountForStep(obj.Resize(from, to, GameController::GameSpeed(), loop), isFillRandom);
}

Tween BoardController::CountForStep(const Tween& tween, bool isFillRandom) {
  return _step.Count(tween, [self = Handle(this), isFillRandom] {
    if (self) self->ReportStepEnded(Query::Pair("isFillRandom", isFillRandom));
  });
}

void BoardController::ReportStepEnded(const std::string& isFillRandom) {
  _isReportingStepTween = true;
  PostMoveCompleted(isFillRandom);
  _isReportingStepTween = false;
}

void BoardController::PostMoveCompleted(const std::string& isFillRandom) {
  Post(BoardAction::MoveCompleted, {isFillRandom});
}

void BoardController::ReleaseStep() {
  _step.Release();
  // A skill, a cancel or an undo ends its step as the HUD ends one, in the HUD's words.
  if (!_step.IsUnderWay()) ReportStepEnded(StepEndedByRoutine);
}

void BoardController::OnMovedComplete(BoardAction action, const std::string& query) {
  if (action != BoardAction::MoveCompleted) return;
  const bool isOwn = std::exchange(_isReportingStepTween, false);
  // While a step is under way, only its own last tween or its routine ends it: a report from elsewhere, say
  // a flight that has landed or a cancel that came too late, would end it twice. On an idle board any report
  // ends a step.
  if (_step.IsUnderWay()) return;
  if (isOwn && Query::GetBool("isFillRandom", query)) {
    RefreshAfterSwipe();
    // The new pieces grow, and destroyed obstacles shrink; the last of them ends the swipe.
    if (_step.IsUnderWay()) return;
  }
  OnDispatchComplete();
  Post(BoardAction::DispatchCompleted);
}

void BoardController::OnDispatchComplete() {
  SetMaxBoardObjValue(0);
  CollectedObj();
  CheckWinLose();
  _canMove = !_isWaitingWin;
  AddSnapshotToHistory();
  ResetMergeObjs();
  CleanTmpObj();
  ClearSelectedUI();
  _isSkillListening = false;
  ShuffleIfStuck();
  SelfDespawnHandAndDataTutorialSkill();
  _selectedObjs.clear();
  if (IsAllBoardObjectEmpty()) RefillBareBoard();
}

}  // namespace Core
