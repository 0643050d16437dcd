/*
 * Works out a skill's price and yield from the current level at each call, and casts it by handing
 * the action to the matching board operation.
 */
#include "data/definitions/skill_definition.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/board_controller.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"

namespace Core::inline GameTypes {

int SkillDefinition::GetCost(int buyCount) const {
  const std::vector<int> ladder = GameDataManager::GetSkillCostByTemplate(CostTemplate);
  if (ladder.empty()) return 0;
  // With prices 10, 20 and 30, a buyCount of 5 gives 30. The empty ladder has to be answered
  // before this, because its upper bound would be -1, below the lower one.
  return ladder[std::clamp(buyCount, 0, static_cast<int>(ladder.size()) - 1)];
}

int SkillDefinition::GetValue() const {
  if (ValueOnBaseCost == 0) return Value;
  const int entryCost = Require(GameDataManager::LevelDefinition(), "the current level").Cost;
  // Rounds down: a factor of 0.5 on an entry cost of 25 gives 12.
  const double value = std::floor(ValueOnBaseCost * static_cast<float>(entryCost));
  // Downloaded sheets can hold any factor, and converting a number that no int can hold is undefined.
  using Limits = std::numeric_limits<int>;
  // NaN needs its own test because clamp would hand it on unchanged. A double holds both limits
  // exactly, while a float would round the upper one up to 2147483648.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

void SkillDefinition::Cast(BoardAction action, const std::string& queryStr) const {
  BoardController& board = GameDirector::Instance().BoardController();
  switch (Skill) {
    case Core::Skill::Undo: return board.Undo(action, queryStr);
    case Core::Skill::Shuffle: return board.Shuffle(action, queryStr);
    case Core::Skill::Swap: return board.Swap(action, queryStr);
    case Core::Skill::GainOne: return board.GainOne(action, queryStr);
    case Core::Skill::FiveMove: return board.FiveMove(action, queryStr);
    case Core::Skill::AddCoin: return board.AddCoin(action, queryStr);
    case Core::Skill::None: return;
  }
}

}  // namespace Core::inline GameTypes
