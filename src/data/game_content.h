// The lists and tables behind GameDataManager, and how each is read: the downloaded copy, else the shipped
// one.
#pragma once

#include <memory>
#include <set>

#include "core/game_const.h"
#include "data/definitions/board_object_definition.h"
#include "data/definitions/debuff_definition.h"
#include "data/storage/data_files.h"
#include "data/tables/tables.h"

namespace Core {

// Neither copy of a file will do, so the installation is broken.
class ShippedDataError : public std::runtime_error {
 public:
  explicit ShippedDataError(const std::string& file);
};

// The loading operations throw a ShippedDataError.
struct GameContent {
  void InitTableDefinitions();
  void LoadBoardObjectDefinitions();
  void LoadDebuffDefinitions();
  void LoadLevelDefinitionOverrideTable();
  void LoadEnviromentDefinitionTable();
  void LoadTableDataFiles();
  void LoadSkillDefinitionTable();

  // Reads the sheet on first use. Null when the template has no table.
  SkillCostTable* CostTable(SkillCostTemplate costTemplate);
  // With its override row applied. Null when neither copy of the file has a playable level of that number.
  std::shared_ptr<LevelDefinition> ReadLevel(int number);
  // The nearest playable level at or below `number`, or else the first.
  int NearestLevel(int number);
  // The numbers of the levels that either copy of the level file holds, playable or not.
  static std::set<int> StoredLevelNumbers();

  std::vector<BoardObjectDefinition> BoardObjectDefinitions;
  std::vector<DebuffDefinition> DebuffDefinitions;
  Core::LevelDefinitionOverrideTable LevelDefinitionOverrideTable{DataFiles::Game().Overrides.Path};
  Core::EnviromentDefinitionTable EnviromentDefinitionTable{DataFiles::Game().Enviroments.Path};
  Core::SkillDefinitionTable SkillDefinitionTable{DataFiles::Game().Skills.Path};
  std::shared_ptr<const LevelDefinition> CurrentLevel;

 private:
  bool HasKind(GoalType type, int id);
  LevelDefinition MakePlayable(const LevelDefinition& stored);

  std::map<SkillCostTemplate, SkillCostTable> _skillCostTemplates;
};

}  // namespace Core
