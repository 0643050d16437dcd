// The game's four tables, each with its key field.
#pragma once

#include "data/tables/config_data_table.h"

namespace Core {

// Ties each record type to its key by handing ConfigDataTable a member pointer. Construction reads
// no file; rows and index come with LoadRecords.
struct EnviromentDefinitionTable : ConfigDataTable<EnviromentDefinition, int> {
  static constexpr char TableName[] = "EnviromentDefinitionTable";
  static constexpr char PrimaryField[] = "Id";
  explicit EnviromentDefinitionTable(std::string fileName)
      : ConfigDataTable(std::move(fileName), PrimaryField, &Record::Id) {}
};

struct SkillDefinitionTable : ConfigDataTable<SkillDefinition, int> {
  static constexpr char TableName[] = "SkillDefinitionTable";
  // Only the text of a failed lookup uses this name; the member pointer below picks the key, so
  // the two change together.
  static constexpr char PrimaryField[] = "Id";
  explicit SkillDefinitionTable(std::string fileName)
      : ConfigDataTable(std::move(fileName), PrimaryField, &Record::Id) {}
};

// This sheet may have no rows. The table then has no index, and a lookup throws in place of giving
// null, so ask IsNullOrEmpty() first.
struct LevelDefinitionOverrideTable : ConfigDataTable<LevelDefinitionOverride, std::string> {
  static constexpr char TableName[] = "LevelDefinitionOverrideTable";
  static constexpr char PrimaryField[] = "LevelName";
  explicit LevelDefinitionOverrideTable(std::string fileName)
      : ConfigDataTable(std::move(fileName), PrimaryField, &Record::LevelName) {}
};

struct SkillCostTable : ConfigDataTable<SkillCostRecord, int> {
  // Unlike in the other three tables, this is not the name of the struct.
  static constexpr char TableName[] = "SkillCostTemplate";
  static constexpr char PrimaryField[] = "Level";
  explicit SkillCostTable(std::string fileName)
      : ConfigDataTable(std::move(fileName), PrimaryField, &Record::Level) {}
};

}  // namespace Core
