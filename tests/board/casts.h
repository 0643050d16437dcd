// Casts skills on the board and answers them as the HUD does: with the board actions of a button, a guide and
// taps on pieces.
#pragma once

#include <algorithm>
#include <cstdint>

#include "board/skill.h"
#include "core/events/events.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "data/user/user_manager.h"

namespace board_test {

// The id of the skill's row in the skill table.
inline int SkillIdOf(Core::Skill skill) {
  for (const Core::SkillDefinition* row : Core::GameDataManager::GetSkillDefinitions())
    if (row->Skill == skill) return row->Id;
  throw std::out_of_range("The skill table has no " + Core::NameOf(skill));
}

// What one use of the skill gives, as its row of the skill table says: the moves of FiveMove.
inline int ValueOf(Core::Skill skill) {
  return Core::GameDataManager::GetSkillDefinitionById(SkillIdOf(skill))->GetValue();
}

inline void Cast(Core::Skill skill, bool fromCard) {
  Core::Post(Core::BoardAction::Ability,
             {Core::Query::Pair("skill", skill), Core::Query::Pair("id", SkillIdOf(skill)),
              Core::Query::Pair("fromCard", fromCard)});
}

// The guide's OK.
inline void Confirm(Core::Skill skill, bool fromCard) {
  Core::Post(Core::BoardAction::OkSkill,
             {Core::Query::Pair("skill", skill), Core::Query::Pair("id", SkillIdOf(skill)),
              Core::Query::Pair("fromCard", fromCard)});
}

inline void Cancel() { Core::Post(Core::BoardAction::CancelSkill); }

// A tap on a piece that a skill may choose.
inline void Select(int row, int col) {
  Core::Post(Core::BoardAction::SelectObj, {Core::Query::Pair("row", row), Core::Query::Pair("col", col)});
}

// What a landing flight or a late cancel reports, whatever step is under way.
inline void StrayReport() { Core::Post(Core::BoardAction::MoveCompleted, {"isFillRandom=false"}); }

inline std::int64_t Coins() {
  return Core::GameDirector::Instance().UserManager().UserLocalData().value().Coin;
}

inline void SetCoins(std::int64_t coins) {
  Core::Post(Core::UserDataAction::ChangeCoin,
             {Core::Query::Pair("coin", static_cast<int>(coins - Coins())), "source=test"});
}

}  // namespace board_test
