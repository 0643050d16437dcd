// The free skill charges that a level starts with, as the remote configuration lists them.
#pragma once

#include <vector>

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
    return {{1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}}};
  }

  bool operator==(const LevelRewardSkills&) const = default;
};

}  // namespace Core
