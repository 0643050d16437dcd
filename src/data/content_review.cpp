#include "data/content_review.h"

#include <fmt/format.h>

#include <map>

#include "data/game_content.h"
#include "data/storage/trial_copy.h"

namespace Core {
namespace {

struct LevelStanding {
  bool IsPlayable = false;
  // The templates whose sheet gives the level a price ladder.
  std::set<SkillCostTemplate> PricedBy;
};

// Every stored level as the game would read it from the files in place, the one on trial included.
std::map<int, LevelStanding> Survey() {
  GameContent content;
  try {
    content.InitTableDefinitions();
  } catch (const ShippedDataError&) {
    // Without kinds nothing can be played.
    return {};
  }
  std::map<int, LevelStanding> standings;
  for (const int number : GameContent::StoredLevelNumbers())
    standings[number].IsPlayable = content.ReadLevel(number) != nullptr;
  for (const auto& [costTemplate, file] : GameConst::CostTemplates) {
    SkillCostTable prices(file);
    prices.LoadRecords();
    if (prices.IsNullOrEmpty()) continue;
    for (auto& [number, standing] : standings) {
      const SkillCostRecord* row = prices.FindRecordByIndex(number);
      if (row && !row->Cost.empty()) standing.PricedBy.insert(costTemplate);
    }
  }
  return standings;
}

}  // namespace

std::optional<std::string> FindSpoilage(const std::string& path, const std::string& bytes) {
  const std::map<int, LevelStanding> now = Survey();
  std::map<int, LevelStanding> after;
  {
    const TrialCopy trial(path, bytes);
    after = Survey();
  }
  for (const auto& [number, standing] : now) {
    if (!standing.IsPlayable) continue;
    const LevelStanding& then = after[number];
    if (!then.IsPlayable) return fmt::format("level {} could not be played any more", number);
    for (const SkillCostTemplate costTemplate : standing.PricedBy)
      if (!then.PricedBy.contains(costTemplate))
        return fmt::format("level {} would lose its {} prices", number, NameOf(costTemplate));
  }
  return std::nullopt;
}

}  // namespace Core
