// The skills a player can cast on the board; query strings carry them by name.
#pragma once

#include <utility>

#include "core/enum_names.h"

namespace Core {

NAMED_ENUM(Skill, None, Undo, Swap, Shuffle, GainOne, FiveMove, AddCoin);

// The rows of the skill table that the code names: the board pays for these skills by them, the HUD's skill
// buttons stand for them, and the tutorial and the built-in level-start charges deal them. The packer refuses
// a table whose rows do not keep them.
namespace SkillTableId {
inline constexpr int Swap = 1;
inline constexpr int Shuffle = 2;
inline constexpr int GainOne = 3;
inline constexpr int FiveMove = 4;
}  // namespace SkillTableId

inline constexpr std::pair<int, Skill> SkillsOfFixedIds[] = {{SkillTableId::Swap, Skill::Swap},
                                                             {SkillTableId::Shuffle, Skill::Shuffle},
                                                             {SkillTableId::GainOne, Skill::GainOne},
                                                             {SkillTableId::FiveMove, Skill::FiveMove}};

}  // namespace Core
