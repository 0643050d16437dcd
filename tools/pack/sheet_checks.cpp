/*
 * Reads the skill, price and override sheets from the content folder and throws at the first row
 * or level that breaks a rule. CheckSheets is the way in: it finds each source through SheetSource
 * and runs one check after another. The checks go through ForEachRecord, which turns a row into a
 * typed record and hands it over with its place. Each keeps a set of the keys it has seen, to
 * catch duplicates and, for skills and prices, gaps. The levels must have been read beforehand, as
 * prices and overrides are matched against them.
 */
#include "pack/sheet_checks.h"

#include <algorithm>

#include "board/skill.h"
#include "core/game_const.h"
#include "data/tables/sheet_formats.h"
#include "engine/store/plain_text.h"
#include "pack/level_design.h"

namespace pack {
namespace {

using namespace Core;

template <class Record>
void ForEachRecord(const std::string& path, const Assets& assets,
                   const std::function<void(Record&, const Place&)>& check) {
  const auto readRow = [&](CsvRow& row, const Place& place) {
    Record record;
    // A sprite cell must split into exactly two parts, so "a/b" is looked up and "a" is rejected.
    // Only the names are checked, so the reader gets null in place of a sprite.
    ReadRow(row, record, [&](std::string_view cell) {
      const std::vector<std::string_view> parts = PlainText::Split(cell, '/');
      if (parts.size() != 2) row.Reject("<atlas>/<sprite>");
      assets.RequireSprite(place, std::string(parts[0]), std::string(parts[1]));
      return nullptr;
    });
    check(record, place);
  };
  ForEachRow(path, readRow, SheetFormat<Record>::Rules);
}

void CheckSkills(const std::string& path, const Assets& assets) {
  std::set<int> ids;
  ForEachRecord<SkillDefinition>(path, assets, [&](SkillDefinition& skill, const Place& place) {
    if (!ids.insert(skill.Id).second) place.Refuse("skill {} has a row already", skill.Id);
    if (skill.Ratio <= 0) place.Refuse("every skill needs a weight as a combo card");
    // Catches a fixed id whose row names another skill. The loop after the sheet catches a fixed
    // id without any row.
    for (const auto& [id, fixed] : SkillsOfFixedIds)
      if (skill.Id == id && skill.Skill != fixed)
        place.Refuse("the game takes skill {} for {}", id, NameOf(fixed));
  });
  if (ids.empty()) Place{path}.Refuse("the sheet has no rows");
  for (const auto& [id, fixed] : SkillsOfFixedIds)
    if (!ids.contains(id))
      Place{path}.Refuse("the game takes skill {} for {}, and it has no row", id, NameOf(fixed));
}

void CheckPrices(const std::string& path, const std::vector<LevelSource>& levels, const Assets& assets) {
  std::set<int> priced;
  ForEachRecord<SkillCostRecord>(path, assets, [&](SkillCostRecord& row, const Place& place) {
    if (!priced.insert(row.Level).second) place.Refuse("level {} has a row already", row.Level);
    // The empty test comes first because front() needs an element. In a sorted list the first
    // price bounds the rest: 5, 5, 8 passes, while 5, 8, 7 and 0, 5 are refused.
    if (row.Cost.empty() || row.Cost.front() < 1 || !std::ranges::is_sorted(row.Cost))
      place.Refuse("a ladder of prices starts above 0 and never falls");
  });
  for (const LevelSource& source : levels)
    if (!priced.contains(source.Number))
      source.Start.Refuse("level {} has no row in {}, so the skill would be free", source.Number, path);
}

void CheckOverrides(const std::string& path, const std::vector<LevelSource>& levels,
                    const Catalogue& catalogue, const Assets& assets) {
  std::set<std::string> names;
  ForEachRecord<LevelDefinitionOverride>(path, assets, [&](LevelDefinitionOverride& row, const Place& place) {
    const auto source =
        std::ranges::find(levels, row.LevelName, [](const LevelSource& s) { return s.Level.LevelName; });
    // Has to come before `source` is dereferenced below; Refuse does not return.
    if (source == levels.end()) place.Refuse("there is no level \"{}\"", row.LevelName);
    if (!names.insert(row.LevelName).second) place.Refuse("level {} has a row already", row.LevelName);
    if (row.LimitMoves < 1 || std::min({row.Cost, row.CoinReward, row.ExtraCoinReward}) < 0)
      place.Refuse("a level needs moves, and no amount of coins is negative");
    if (row.ExtraCoinReward == 0 && source->Level.ExtraCoinReward > 0)
      place.Refuse("the row would take away the level's extra reward of {}", source->Level.ExtraCoinReward);

    // The level was sound without the row, so whatever is wrong now is the row's doing.
    LevelSource tuned{source->Number, source->Level, place,
                      place,          place,         std::vector(source->Rows.size(), place)};
    // Changes the copy alone, so the next row is again compared with levels as their files give
    // them.
    row.ApplyOverride(tuned.Level);
    CheckDesign(tuned, catalogue, assets);
  });
}

}  // namespace

// Keeps the file name only: "a/b/x.csv" in folder "c" gives "c/tables/x.csv". A path without a
// slash is kept whole, since npos + 1 is 0.
std::string SheetSource(const std::string& contentFolder, const std::string& gamePath) {
  return contentFolder + "/tables/" + gamePath.substr(gamePath.rfind('/') + 1);
}

void CheckSheets(const std::string& contentFolder, const std::vector<LevelSource>& levels,
                 const Catalogue& catalogue, const Assets& assets) {
  CheckSkills(SheetSource(contentFolder, GameConst::SkillDefinitionTableFieName), assets);
  for (const auto& [costTemplate, sheet] : GameConst::CostTemplates)
    CheckPrices(SheetSource(contentFolder, sheet), levels, assets);
  CheckOverrides(SheetSource(contentFolder, GameConst::LevelDefinitionOverrideTableFieName), levels,
                 catalogue, assets);
}

}  // namespace pack
