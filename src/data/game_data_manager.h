// Loads the game's static content at start-up and answers every question about it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/definitions/board_object_definition.h"
#include "data/definitions/debuff_definition.h"
#include "data/definitions/enviroment_definition.h"
#include "data/definitions/level_definition.h"
#include "data/definitions/skill_definition.h"
#include "data/user/user_local_data.h"
#include "engine/scene/task.h"

namespace Core {

struct UserDataChangeCompeletedEvent;

// Lookups answer null for what does not exist. Kinds and rows last for the whole run.
class GameDataManager {
 public:
  static constexpr int EmptyBoardObjId = 0;

  void AddEventListener();
  // When the shipped data is missing or unreadable, it fails the application and never calls back.
  Routine Init(std::function<void()> initCallback);
  bool IsLoaded() const { return _isLoaded; }
  void SetIsLoaded(bool isLoaded) { _isLoaded = isLoaded; }
  void LoadCurrentLevel();

  // The player's level. Every change of the player's record replaces it, so keep the pointer, not a
  // reference, across anything that posts a user-data action.
  static std::shared_ptr<const Core::LevelDefinition> LevelDefinition();
  // A new copy of a level with its override row applied, with and without its sprites. A level that no board
  // can be built from counts as missing.
  static std::shared_ptr<Core::LevelDefinition> LoadLevelDefinition(int level);
  static std::shared_ptr<Core::LevelDefinition> GetLevelDefinition(int level);
  // The nearest of the 51 levels after the current one that pays an extra reward.
  static std::shared_ptr<Core::LevelDefinition> GetNexExtraRewardLevelDefinition();

  // A kind's position is its id.
  static const std::vector<BoardObjectDefinition>& BoardObjectDefinitions();
  static const std::vector<DebuffDefinition>& DebuffDefinitions();
  static const BoardObjectDefinition* GetEmptyBoardObjectDefinition();
  static const BoardObjectDefinition* GetBoardObjById(int id);
  static const DebuffDefinition* GetDebuffDefinitionById(int id);
  // The kind that a merge of `curId` turns into. Without one, `id` is left at `curId`.
  static bool TryGetNextMergeObjId(int curId, int& id);
  static const EnviromentDefinition* GetEnviromentDefinitionById(int id);
  static std::vector<const EnviromentDefinition*> GetEnviromentDefinitions();
  static const ICollectableObj* GetCollectableObjByGoal(const GoalDefinition& goal);

  // In table order.
  static std::vector<const SkillDefinition*> GetSkillDefinitions();
  static std::vector<const SkillDefinition*> GetSkillDefinitionStorable();
  static const SkillDefinition* GetSkillDefinitionById(int id);
  // From skill id to its weight as a combo card.
  // Skill id and card weight, in the table's order, the first row of an id kept.
  static std::vector<std::pair<int, float>> GetComboSkillRatio();
  // The price ladder at the player's current level; a single 0 when the sheet has no row for it.
  static std::vector<int> GetSkillCostByTemplate(SkillCostTemplate costTemplate);

  // A copy of the player's record; none while none is loaded.
  static std::optional<Core::UserLocalData> UserLocalData();

 private:
  void OnUserLocalDataChangeCompleted(const UserDataChangeCompeletedEvent& event);
  Routine InitAfterUserDataLoaded();

  bool _isLoaded = false;
};

}  // namespace Core
