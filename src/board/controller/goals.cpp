// The level's goals: what counts for them, the flights of collected pieces to the HUD, and the win flag.
#include <algorithm>

#include "board/board_controller.h"
#include "core/events/events.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"

namespace Core {
namespace {

// The cap of a level that asks for no pieces: every kind of plain piece is of use.
constexpr int NoPieceGoalCap = 11;
constexpr float FlightInterval = 0.1f;

}  // namespace

void BoardController::SetupCurrentGoals() {
  const std::shared_ptr<const Core::LevelDefinition> level = LevelDefinition();
  // The board counts its own copies: the level's definition is reloaded after every change of the record.
  _currentGoalData.clear();
  if (level)
    for (const GoalDefinition& goal : level->Goals) _currentGoalData.push_back(goal.Clone());
  Post(UIAction::GoalChange, {Query::Pair("isInit", true)});
}

void BoardController::FindIdMaxOfGoals() {
  int highest = 0;
  for (const GoalDefinition& goal : _currentGoalData)
    if (goal.Type == GoalType::BoardObject) highest = std::max(highest, goal.Id);
  _idMaxOfGoals = highest > 0 ? highest : NoPieceGoalCap;
}

int BoardController::GetGoalIndexByTypeId(GoalType type, int id) const {
  const auto found =
      std::find_if(_currentGoalData.begin(), _currentGoalData.end(),
                   [type, id](const GoalDefinition& goal) { return goal.Type == type && goal.Id == id; });
  return found == _currentGoalData.end() ? -1 : static_cast<int>(found - _currentGoalData.begin());
}

bool BoardController::CheckGoalInternal(int id, Cell cell, GoalType goalType, int count) {
  const int index = GetGoalIndexByTypeId(goalType, id);
  if (index < 0) return false;
  GoalDefinition& goal = _currentGoalData[index];
  if (goal.Amount <= 0) return false;
  for (int i = 0; i < count; ++i) _collecttedIds.push_back({goal, cell});
  goal.Amount -= count;
  return true;
}

void BoardController::CheckGoalMergeAt(BoardAction action, const std::string& query) {
  if (action != BoardAction::MergeAt) return;
  const Cell cell = CellIn(query);
  CheckGoalInternal(Query::GetInt("id", query), cell, GoalType::BoardObject, 1);
  CollectEnviromentObj(cell);
}

void BoardController::CollectEnviromentObj(Cell cell) {
  EnviromentObj& ground = *_enviromentObjs[cell];
  // Every merge on top wears a life off; only the one that clears the ground counts.
  if (!ground.IsEmpty() && ground.TryCollect()) CheckGoalInternal(ground.Id(), cell, GoalType::Enviroment, 1);
}

void BoardController::CollectDebuff(BoardAction action, const std::string& query) {
  if (action != BoardAction::CollectDebuff) return;
  CheckGoalInternal(Query::GetInt("id", query), CellIn(query), GoalType::DebuffFx,
                    Query::GetInt("count", query));
}

void BoardController::CollectedObj() {
  const std::vector<Core::CollectedObj> collected = std::exchange(_collecttedIds, {});
  for (std::size_t i = 0; i < collected.size(); ++i) {
    const Core::CollectedObj& item = collected[i];
    const CellObject& tile = *_cells[item.Cell];
    item.Collect(tile.Position(), tile.Scale(), static_cast<float>(i) * FlightInterval,
                 [self = Handle(this)] {
                   if (self) self->SendGoalChangeEvent();
                 });
    UpdateBoardStateAfterCollectGoal(item);
  }
}

void BoardController::UpdateBoardStateAfterCollectGoal(const Core::CollectedObj& item) {
  switch (item.GoalDef.Type) {
    case GoalType::BoardObject:
      ObjectAt(item.Cell).EmptyAndUpdateModelImmediately();
      WriteToSnapshot(item.Cell);
      break;
    case GoalType::Enviroment:
      _boardState->Enviroments[item.Cell] = _enviromentObjs[item.Cell]->CloneData();
      break;
    case GoalType::DebuffFx: break;
  }
}

void BoardController::CheckWinLose() {
  // A level without goals is never won: there would be no flight to end it.
  if (_currentGoalData.empty()) return;
  if (std::all_of(_currentGoalData.begin(), _currentGoalData.end(),
                  [](const GoalDefinition& goal) { return goal.Amount <= 0; }))
    _isWaitingWin = true;
}

void BoardController::SendGoalChangeEvent() const {
  Post(UIAction::GoalChange, {Query::Pair("isInit", false)});
  // Only the first landing after the last goal wins; the game controller ignores the others.
  if (_isWaitingWin) GameDirector::Instance().GameController().Win();
}

}  // namespace Core
