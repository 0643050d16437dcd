// The columns of the game's four kinds of sheet.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "data/definitions/enviroment_definition.h"
#include "data/definitions/level_definition_override.h"
#include "data/definitions/skill_definition.h"
#include "engine/store/csv.h"
#include "engine/store/plain_text.h"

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

// The names of the columns that ReadRow reads, in its order, up to a list column, whose cells the second
// caption line names as it likes.
template <class Record>
constexpr std::array<std::string_view, 0> ColumnNames{};
template <>
inline constexpr std::array<std::string_view, 5> ColumnNames<EnviromentDefinition>{"Id", "Name", "LifeValue",
                                                                                   "PrefabName", "Model"};
template <>
inline constexpr std::array<std::string_view, 12> ColumnNames<SkillDefinition>{
    "Id",    "Skill",           "CostTemplate", "Icon",         "IconBig",     "Ratio",
    "Value", "ValueOnBaseCost", "SkillName",    "CallToAction", "IsNeedGuide", "IsStorable"};
template <>
inline constexpr std::array<std::string_view, 20> ColumnNames<LevelDefinitionOverride>{
    "LevelName",       "Cost",         "LimitMoves",   "CoinReward",      "GoalType_1",
    "GoalId_1",        "GoalAmount_1", "GoalType_2",   "GoalId_2",        "GoalAmount_2",
    "GoalType_3",      "GoalId_3",     "GoalAmount_3", "SucceedMoveNeed", "MoveLeftNeed",
    "ExtraCoinReward", "DiffPercent",  "TwoPercent",   "ThreePercent",    "FourPercent"};
template <>
inline constexpr std::array<std::string_view, 1> ColumnNames<SkillCostRecord>{"Level"};

template <class Record>
struct SheetFormat {
  static constexpr CsvRules Rules{.CaptionLines = 2,
                                  .SkipsEmptyLines = !std::is_same_v<Record, SkillCostRecord>};
  // The game can do without overrides, but not without the rows of any other sheet.
  static constexpr bool NeedsRows = !std::is_same_v<Record, LevelDefinitionOverride>;
  static constexpr bool EndsInAList =
      std::is_same_v<Record, LevelDefinitionOverride> || std::is_same_v<Record, SkillCostRecord>;
};

// Whether the second caption line of `text` names the columns of Record. The game's own sheets always do; a
// file that does not is something else, such as a page of the network that answered in the server's place.
template <class Record>
bool HasColumnsOf(std::string_view text) {
  const std::vector<std::string_view> lines = PlainText::Lines(text);
  if (lines.size() < 2) return false;
  const std::vector<std::string_view> cells = PlainText::Split(lines[1], ',');
  constexpr auto& names = ColumnNames<Record>;
  const bool fits =
      SheetFormat<Record>::EndsInAList ? cells.size() > names.size() : cells.size() == names.size();
  return fits && std::ranges::equal(names, std::span(cells).first(names.size()), {}, {}, PlainText::Trim);
}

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
