// The counters of the level being played.
#pragma once

#include <map>
#include <memory>

#include "board/skill.h"

namespace Core {

// A copy shares both maps with the record that it was copied from.
struct GameStats {
  using SkillCounts = std::map<Skill, int>;

  explicit GameStats(int move = 0, int buyMove = 0) : Move(move), BuyMove(buyMove) {}

  // The swipes that moved something.
  int Move;
  // The moves added during the level.
  int BuyMove;
  std::shared_ptr<SkillCounts> PaidSkillCount = NoCasts();
  std::shared_ptr<SkillCounts> FreeSkillCount = NoCasts();

 private:
  static std::shared_ptr<SkillCounts> NoCasts() {
    auto counts = std::make_shared<SkillCounts>();
    for (Skill skill :
         {Skill::AddCoin, Skill::FiveMove, Skill::GainOne, Skill::Shuffle, Skill::Swap, Skill::Undo})
      (*counts)[skill] = 0;
    return counts;
  }
};

}  // namespace Core
