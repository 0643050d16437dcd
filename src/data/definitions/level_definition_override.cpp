/*
 * Lays the values of a tuning row over a level in place, where an unfilled or inconsistent group
 * of cells leaves the level's own values standing.
 */
#include "data/definitions/level_definition_override.h"

namespace Core::inline GameTypes {

LevelDefinition& LevelDefinitionOverride::ApplyOverride(LevelDefinition& level) {
  level.Cost = Cost;
  level.LimitMoves = LimitMoves;
  // An empty list means that the row sets no goals; assigning it would leave the level with none.
  if (std::vector<GoalDefinition> goals = GetGoals(); !goals.empty()) level.Goals = std::move(goals);
  if (SucceedMoveNeed >= 1 && MoveLeftNeed >= 1)
    level.StarRewardDefinition = StarRewardDefinition{SucceedMoveNeed, MoveLeftNeed};
  level.CoinReward = CoinReward;
  level.ExtraCoinReward = ExtraCoinReward;

  RandomObjectIds = RemoveZeroArrayItem(RandomObjectIds);
  // The weights must add up to exactly 100: 80, 15 and 5 pass, while an unfilled row adds up to 0
  // and keeps the level's refill.
  if (TwoPercent + ThreePercent + FourPercent == 100 && DiffPercent >= 0 && DiffPercent <= 100)
    level.LevelControlData =
        LevelControlData{DiffPercent, TwoPercent, ThreePercent, FourPercent, RandomObjectIds};
  return level;
}

std::vector<GoalDefinition> LevelDefinitionOverride::GetGoals() const {
  std::vector<GoalDefinition> goals{{GoalType_1, GoalId_1, GoalAmount_1},
                                    {GoalType_2, GoalId_2, GoalAmount_2},
                                    {GoalType_3, GoalId_3, GoalAmount_3}};
  std::erase_if(goals, [](const GoalDefinition& goal) { return goal.Id < 1 || goal.Amount < 1; });
  return goals;
}

std::vector<int> LevelDefinitionOverride::RemoveZeroArrayItem(std::vector<int> items) {
  std::erase(items, 0);
  return items;
}

}  // namespace Core::inline GameTypes
