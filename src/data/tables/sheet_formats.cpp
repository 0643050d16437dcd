/*
 * Fills one record from the cells of one row, with a ReadRow overload for each kind of sheet.
 * ReadSheet adds an empty record for each row and passes it in. Cells are taken from left to
 * right, so the order of the reads is the column order and has to agree with ColumnNames. A
 * rejected value throws, which gives up the whole sheet and not just the row.
 */
#include "data/tables/sheet_formats.h"

#include <fmt/format.h>

#include "core/pooling/spawn_manager.h"
#include "data/definitions/sprite_path.h"
#include "engine/store/plain_text.h"

namespace Core {
namespace {

// An empty cell means no sprite and never reaches the lookup.
const Sprite* ReadSprite(CsvRow& row, const SpriteLookup& sprites) {
  const std::string cell = row.Text();
  return cell.empty() ? nullptr : sprites(cell);
}

void ReadGoal(CsvRow& row, GoalType& type, int& id, int& amount) {
  // An empty type cell counts as BoardObject, but a name that the enumeration lacks is still
  // rejected.
  type = ReadEnum<GoalType>(row, GoalType::BoardObject);
  id = row.Int(0);
  amount = row.Int(0);
}

}  // namespace

const Sprite* SpriteConverter::StringToField(std::string_view text) {
  // Text that does not parse as a path gives null without asking the spawn manager.
  const std::optional<SpritePath> path = SpritePath::Parse(text);
  return path ? SpawnManager::GetSpriteFromDataAtlas(path->AtlasName, path->SpriteName) : nullptr;
}

std::vector<int> ArrayIntConverter::StringToField(std::string_view text) {
  std::vector<int> values;
  // A bad part keeps its place as 0, so later values do not shift: "3,x,5" gives 3, 0, 5.
  for (const std::string_view part : PlainText::Split(text, ','))
    values.push_back(PlainText::ToInt(part).value_or(0));
  return values;
}

void ReadRow(CsvRow& row, EnviromentDefinition& record, const SpriteLookup&) {
  record.Id = row.Int();
  record.Name = row.Text();
  record.LifeValue = row.Int();
  record.PrefabName = row.Text();
  // Optional in the rows only: HasColumnsOf still wants the names of all five columns in the
  // caption line.
  row.BeginOptionalColumns();
  record.Model = row.Text();
}

void ReadRow(CsvRow& row, SkillDefinition& record, const SpriteLookup& sprites) {
  record.Id = row.Int();
  // No fallback is passed here, so an empty cell is rejected just as an unknown name is.
  record.Skill = ReadEnum<Skill>(row);
  record.CostTemplate = ReadEnum<SkillCostTemplate>(row);
  record.Icon = ReadSprite(row, sprites);
  record.IconBig = ReadSprite(row, sprites);
  record.Ratio = row.Float();
  row.BeginOptionalColumns();
  record.Value = row.Int();
  record.ValueOnBaseCost = row.Float();
  record.SkillName = row.Text();
  record.CallToAction = row.Text();
  record.IsNeedGuide = row.Flag();
  record.IsStorable = row.Flag(true);
}

void ReadRow(CsvRow& row, LevelDefinitionOverride& record, const SpriteLookup&) {
  record.LevelName = row.Text();
  // Both replace the level's own: a negative cost would pay the player to start, and no moves end the level
  // before it begins.
  record.Cost = row.Int();
  if (record.Cost < 0) row.Reject("a cost of 0 or more");
  record.LimitMoves = row.Int();
  if (record.LimitMoves < 1) row.Reject("at least one move");
  record.CoinReward = row.Int();
  row.BeginOptionalColumns();
  ReadGoal(row, record.GoalType_1, record.GoalId_1, record.GoalAmount_1);
  ReadGoal(row, record.GoalType_2, record.GoalId_2, record.GoalAmount_2);
  ReadGoal(row, record.GoalType_3, record.GoalId_3, record.GoalAmount_3);
  record.SucceedMoveNeed = row.Int(0);
  record.MoveLeftNeed = row.Int(0);
  record.ExtraCoinReward = row.Int(0);
  record.DiffPercent = row.Float(0);
  record.TwoPercent = row.Float(0);
  record.ThreePercent = row.Float(0);
  record.FourPercent = row.Float(0);
  // The list stays last, and ColumnNames stops before it. A new column is read above this line,
  // with its name at the same place in ColumnNames, or HasColumnsOf turns the sheet down.
  record.RandomObjectIds = row.IntList();
}

void ReadRow(CsvRow& row, SkillCostRecord& record, const SpriteLookup&) {
  // Rows that fall back to -1 are kept, and all of them share the key -1 in the table's index.
  record.Level = row.Int(-1);
  record.Cost = row.IntList();
  // A negative price would pay the player for the purchase.
  for (const int price : record.Cost)
    if (price < 0) throw CsvError(row.Line(), fmt::format("the price {} is negative", price));
}

}  // namespace Core
