// A row of the tuning sheet, whose values replace those of a level whenever it is loaded.
#pragma once

#include "data/definitions/level_definition.h"

namespace Core::inline GameTypes {

struct LevelDefinitionOverride {
  std::string LevelName;
  int Cost = 0;
  int LimitMoves = 0;
  int CoinReward = 0;
  GoalType GoalType_1 = GoalType::BoardObject;
  int GoalId_1 = 0;
  int GoalAmount_1 = 0;
  GoalType GoalType_2 = GoalType::BoardObject;
  int GoalId_2 = 0;
  int GoalAmount_2 = 0;
  GoalType GoalType_3 = GoalType::BoardObject;
  int GoalId_3 = 0;
  int GoalAmount_3 = 0;
  int SucceedMoveNeed = 0;
  int MoveLeftNeed = 0;
  int ExtraCoinReward = 0;
  float DiffPercent = 0;
  float TwoPercent = 0;
  float ThreePercent = 0;
  float FourPercent = 0;
  std::vector<int> RandomObjectIds;

  // Cost, moves and both rewards always replace the level's; goals, star rule and refill control only when
  // the row gives them in full. Also drops the zeros from the row's own RandomObjectIds.
  LevelDefinition& ApplyOverride(LevelDefinition& level);
  // The slots whose id and amount are both at least 1.
  std::vector<GoalDefinition> GetGoals() const;
  static std::vector<int> RemoveZeroArrayItem(std::vector<int> items);
};

}  // namespace Core::inline GameTypes
