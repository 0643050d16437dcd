// Keeps the skill catalogue and the level's free charges, and turns board action Ability into a cast.
#pragma once

#include <map>

#include "board/level_reward_skills.h"
#include "data/definitions/skill_definition.h"
#include "engine/scene/component.h"

namespace Core {

struct BoardActionEvent;
struct GameStateEvent;
struct OnRemoteConfigReadyEvent;
struct UIActionEvent;

class AbilityHandler : public Component {
 public:
  // The free charges of this level. An entry stays, with 0, after its last charge is used.
  std::map<Skill, int> CardSkillInventory;

  // Whether the board would take a cast of this skill now. Ask before posting it: a taken cast locks the
  // board.
  bool CanCast(Skill skill) const;

  bool TryGetSkill(Skill skill, const SkillDefinition*& def) const;
  // Null when the table has no such row.
  const SkillDefinition* GetSkillById(int id) const;
  // True when the skill has an entry, even one of 0. Without one, the count is 0.
  bool TryToGetFreeSkill(Skill skill, int& count) const;
  bool TryToGetFreeSkillById(int id, int& amount) const;
  // The free charges of the skill of that row, 0 when it has none.
  int ChargesOf(const SkillDefinition& def) const;
  void UpdateCardSkillInventory(Skill typeSkill, int amountChange);
  const LevelRewardSkills* GetLevelSkillReward(int level) const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnGameStateChange(const GameStateEvent& event);
  void OnUIAction(const UIActionEvent& event);
  void OnBoardAction(const BoardActionEvent& event);
  void OnRemoteConfigReady(const OnRemoteConfigReadyEvent& event);

  void AddCardSkill(const std::string& query);
  void UseCharge(const std::string& query);
  void CastSkill(const std::string& query);

  // Empty until the remote configuration is ready.
  std::vector<LevelRewardSkills> _levelRewardSkillConfigs;
  std::map<Skill, const SkillDefinition*> _availaibleAbilities;
  // The skill of the free cast under way whose charge is still to be used. Its guide and its payment both
  // confirm it, and only the first of them takes the charge.
  Skill _castAwaitingCharge = Skill::None;
};

}  // namespace Core
