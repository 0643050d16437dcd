// A row of the skill table: how a skill looks, what it costs and gives, and how it is cast.
#pragma once

#include <string>
#include <vector>

#include "board/skill.h"
#include "data/definitions/content_enums.h"

namespace Core {

enum class BoardAction;

inline namespace GameTypes {

struct SkillDefinition {
  int Id = 0;
  Core::Skill Skill = Core::Skill::None;
  SkillCostTemplate CostTemplate = SkillCostTemplate::Normal;
  const Sprite* Icon = nullptr;
  const Sprite* IconBig = nullptr;
  // Its weight when combo cards are drawn.
  float Ratio = 0;
  int Value = 0;
  // When not 0, the skill gives this share of the level's entry cost in place of Value.
  float ValueOnBaseCost = 0;
  std::string SkillName;
  std::string CallToAction;
  bool IsNeedGuide = false;
  // A card of this skill adds a free charge; otherwise it casts the skill at once.
  bool IsStorable = false;

  // The price at the player's current level, after `buyCount` purchases in it.
  int GetCost(int buyCount) const;
  // The moves or coins that one use gives.
  int GetValue() const;
  // Runs the board's operation for this skill.
  void Cast(BoardAction action, const std::string& queryStr) const;
};

// A row of a price sheet.
struct SkillCostRecord {
  int Level = 0;
  // By the number of purchases already made in the level; the last price holds from there on.
  std::vector<int> Cost;
};

}  // namespace GameTypes

}  // namespace Core
