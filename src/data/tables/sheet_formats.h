// The columns of the game's four kinds of sheet.
#pragma once

#include "data/definitions/enviroment_definition.h"
#include "data/definitions/level_definition_override.h"
#include "data/definitions/skill_definition.h"
#include "engine/store/csv.h"

namespace Core {

// Turns the text of a sprite cell into its sprite.
using SpriteLookup = std::function<const Sprite*(std::string_view cell)>;

struct SpriteConverter {
  // Looks "<data atlas>/<sprite>" up in the spawn manager.
  static const Sprite* StringToField(std::string_view text);
};

struct ArrayIntConverter {
  // One integer for each part between commas; 0 for a part that is none.
  static std::vector<int> StringToField(std::string_view text);
};

template <class Record>
struct SheetFormat {
  static constexpr CsvRules Rules{.CaptionLines = 2,
                                  .SkipsEmptyLines = !std::is_same_v<Record, SkillCostRecord>};
  // The game can do without overrides, but not without the rows of any other sheet.
  static constexpr bool NeedsRows = !std::is_same_v<Record, LevelDefinitionOverride>;
};

void ReadRow(CsvRow& row, EnviromentDefinition& record, const SpriteLookup& sprites);
void ReadRow(CsvRow& row, SkillDefinition& record, const SpriteLookup& sprites);
void ReadRow(CsvRow& row, LevelDefinitionOverride& record, const SpriteLookup& sprites);
void ReadRow(CsvRow& row, SkillCostRecord& record, const SpriteLookup& sprites);

// The next cell, which names a value of the enumeration.
template <NamedEnum T>
T ReadEnum(CsvRow& row, std::optional<T> ifEmpty = {}) {
  const std::string_view name = row.Word();
  const std::optional<T> value = name.empty() ? ifEmpty : EnumNamed<T>(name);
  if (!value) row.Reject("a " + NamesOf(T{}).TypeName);
  return *value;
}

// Throws a CsvError at the first row that breaks the format.
template <class Record>
std::vector<Record> ReadSheet(std::string_view text,
                              const SpriteLookup& sprites = SpriteConverter::StringToField) {
  std::vector<Record> records;
  ReadCsv(text, SheetFormat<Record>::Rules,
          [&](CsvRow& row) { ReadRow(row, records.emplace_back(), sprites); });
  return records;
}

}  // namespace Core
