// The free skill charges that a level starts with, as the remote configuration lists them.
#pragma once

#include <vector>

#include "board/skill.h"

namespace Core {

struct RewardSkill {
  // A row of the skill table.
  int SkillId = -1;
  int Amount = -1;

  bool operator==(const RewardSkill&) const = default;
};

struct LevelRewardSkills {
  int Level = 0;
  std::vector<RewardSkill> RewardSkills;

  static std::vector<LevelRewardSkills> DefaultRemoteConfig() {
    using namespace SkillTableId;
    return {{1, {{Swap, 1}, {Shuffle, 1}, {GainOne, 1}, {FiveMove, 1}}}};
  }

  bool operator==(const LevelRewardSkills&) const = default;
};

}  // namespace Core
