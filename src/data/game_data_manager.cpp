/*
 * Runs the start-up load and answers lookups from the content held for the run. Init loads the
 * tables, waits for the player's record, settles the current level and then loads the price and
 * skill sheets; only after that does it set the loaded flag and call back. Once AddEventListener
 * has been called, each completed change of the record loads the current level again. Kind and row
 * lookups point into the loaded lists, while GetLevelDefinition builds a new level at each call
 * and a price lookup may still have to read its sheet.
 */
#include "data/game_data_manager.h"

#include <algorithm>
#include <limits>
#include <span>

#include "core/game_director.h"
#include "core/logging/core_logger.h"
#include "data/game_content.h"
#include "data/user/user_manager.h"
#include "engine/application.h"

namespace Core {
namespace {

constexpr int ExtraRewardHorizon = 51;

// The content is held per run and not in the manager, which lets the lookups be static.
GameContent& Content() { return PerRun<GameContent>(); }

int CurrentLevelNumber() {
  return Require(GameDataManager::UserLocalData(), "the player's record").CurrentLevel;
}

template <class Kind>
const Kind* KindAt(const std::vector<Kind>& kinds, int id) {
  // The range test turns ids such as -1, the default of a goal, into null.
  return id >= 0 && id < std::ssize(kinds) ? &kinds[id] : nullptr;
}

// The addresses point into `rows`, so they hold only as long as that vector lives and does not
// reallocate.
template <class Row>
std::vector<const Row*> AddressesOf(const std::vector<Row>& rows) {
  std::vector<const Row*> addresses;
  for (const Row& row : rows) addresses.push_back(&row);
  return addresses;
}

}  // namespace

void GameDataManager::AddEventListener() {
  GameDirector::Events().AddEventHandler<&GameDataManager::OnUserLocalDataChangeCompleted>(this);
}

Routine GameDataManager::Init(std::function<void()> initCallback) {
  co_await NextFrame();
  try {
    // Comes before the current level is settled, because a level is checked against these lists
    // and takes its override row from them.
    Content().InitTableDefinitions();
    co_await InitAfterUserDataLoaded();
    Content().LoadTableDataFiles();
    Content().LoadSkillDefinitionTable();
  } catch (const ShippedDataError& failure) {
    // Ends here with the loaded flag unset, so nothing that waits for the flag or the callback
    // goes on with half the data.
    Application::Fail(failure.what());
    co_return;
  }
  // Set before the callback, which can therefore rely on IsLoaded.
  _isLoaded = true;
  if (initCallback) initCallback();
}

Routine GameDataManager::InitAfterUserDataLoaded() {
  while (GameDirector::IsValid() && !UserLocalData()) co_await NextFrame();
  // Loaded here even if an event did so earlier: before the lists were in, HasKind let any goal
  // pass, and now it really looks them up.
  LoadCurrentLevel();
  if (LevelDefinition()) co_return;
  // The level is missing or unplayable, so the player is moved to one that NearestLevel has read
  // successfully. The record is moved first because LoadCurrentLevel takes its number from there.
  GameDirector::Instance().UserManager().MoveToExistingLevel(Content().NearestLevel(CurrentLevelNumber()));
  LoadCurrentLevel();
}

void GameDataManager::OnUserLocalDataChangeCompleted(const UserDataChangeCompeletedEvent&) {
  LoadCurrentLevel();
}

void GameDataManager::LoadCurrentLevel() {
  // Becomes null when that level is missing or unplayable, which InitAfterUserDataLoaded tests
  // for.
  Content().CurrentLevel = LoadLevelDefinition(CurrentLevelNumber());
}

std::optional<UserLocalData> GameDataManager::UserLocalData() {
  return GameDirector::Instance().UserManager().UserLocalData();
}

std::shared_ptr<const LevelDefinition> GameDataManager::LevelDefinition() { return Content().CurrentLevel; }

std::shared_ptr<LevelDefinition> GameDataManager::LoadLevelDefinition(int level) {
  auto definition = GetLevelDefinition(level);
  // ReadLevel made this object for the call, so filling its sprites changes no level that others
  // hold.
  if (definition) definition->InitSprites();
  return definition;
}

std::shared_ptr<LevelDefinition> GameDataManager::GetLevelDefinition(int level) {
  return Content().ReadLevel(level);
}

std::shared_ptr<LevelDefinition> GameDataManager::GetNexExtraRewardLevelDefinition() {
  int number = CurrentLevelNumber();
  // From level 10 this looks at 11 up to 61. The second condition keeps the increment below from
  // overflowing.
  for (int step = 0; step < ExtraRewardHorizon && number < std::numeric_limits<int>::max(); ++step) {
    auto level = GetLevelDefinition(++number);
    // A missing level ends the search with null, even if a later one would pay.
    if (!level || level->ExtraCoinReward > 0) return level;
  }
  return nullptr;
}

const std::vector<BoardObjectDefinition>& GameDataManager::BoardObjectDefinitions() {
  return Content().BoardObjectDefinitions;
}

const std::vector<DebuffDefinition>& GameDataManager::DebuffDefinitions() {
  return Content().DebuffDefinitions;
}

const BoardObjectDefinition* GameDataManager::GetEmptyBoardObjectDefinition() {
  return GetBoardObjById(EmptyBoardObjId);
}

const BoardObjectDefinition* GameDataManager::GetBoardObjById(int id) {
  return KindAt(BoardObjectDefinitions(), id);
}

const DebuffDefinition* GameDataManager::GetDebuffDefinitionById(int id) {
  return KindAt(DebuffDefinitions(), id);
}

// Searches the list forwards from `curId`, so the answer depends on the order of the kinds: it is
// the first later one that has a higher value and can merge. With values 2, 4 and 8, of which 4
// lacks the Merge ability, the kind of value 2 turns into that of value 8.
bool GameDataManager::TryGetNextMergeObjId(int curId, int& id) {
  id = curId;
  const int value = Require(GetBoardObjById(curId), "the kind that merges").Value;
  if (value == 0) return false;
  // The lookup above has shown that `curId` is a position in the list, so the start is at most its
  // size; for the last kind the span is empty.
  for (const BoardObjectDefinition& kind : std::span(BoardObjectDefinitions()).subspan(curId + 1)) {
    if (kind.Value > value && std::ranges::count(kind.Abilities, CellAbility::Merge) > 0) {
      id = kind.Id;
      return true;
    }
  }
  return false;
}

const EnviromentDefinition* GameDataManager::GetEnviromentDefinitionById(int id) {
  EnviromentDefinitionTable& table = Content().EnviromentDefinitionTable;
  return table.IsNullOrEmpty() ? nullptr : table.FindRecordByIndex(id);
}

std::vector<const EnviromentDefinition*> GameDataManager::GetEnviromentDefinitions() {
  return AddressesOf(Content().EnviromentDefinitionTable.Records());
}

const ICollectableObj* GameDataManager::GetCollectableObjByGoal(const GoalDefinition& goal) {
  switch (goal.Type) {
    case GoalType::BoardObject: return GetBoardObjById(goal.Id);
    case GoalType::DebuffFx: return GetDebuffDefinitionById(goal.Id);
    case GoalType::Enviroment: return GetEnviromentDefinitionById(goal.Id);
  }
  // Reached only by a type that matches none of the cases, such as a number from a file that names
  // no goal type.
  CoreLogger::LogError(fmt::format("Goal type does not support yet: {} id: {}", NameOf(goal.Type), goal.Id));
  return nullptr;
}

std::vector<const SkillDefinition*> GameDataManager::GetSkillDefinitions() {
  return AddressesOf(Content().SkillDefinitionTable.Records());
}

std::vector<const SkillDefinition*> GameDataManager::GetSkillDefinitionStorable() {
  std::vector<const SkillDefinition*> skills = GetSkillDefinitions();
  std::erase_if(skills, [](const SkillDefinition* skill) { return !skill->IsStorable; });
  return skills;
}

const SkillDefinition* GameDataManager::GetSkillDefinitionById(int id) {
  return Content().SkillDefinitionTable.FindRecordByIndex(id);
}

// A vector with a linear search keeps the table's order, which a map sorted by id would lose. Rows
// 3 at 0.5, 1 at 0.2 and 3 at 0.9 give 3 at 0.5, then 1 at 0.2.
std::vector<std::pair<int, float>> GameDataManager::GetComboSkillRatio() {
  std::vector<std::pair<int, float>> ratios;
  for (const SkillDefinition& skill : Content().SkillDefinitionTable) {
    const bool isKnown = std::ranges::find(ratios, skill.Id, &std::pair<int, float>::first) != ratios.end();
    if (!isKnown) ratios.emplace_back(skill.Id, skill.Ratio);
  }
  return ratios;
}

std::vector<int> GameDataManager::GetSkillCostByTemplate(SkillCostTemplate costTemplate) {
  try {
    SkillCostTable* table = Content().CostTable(costTemplate);
    const SkillCostRecord* row = table ? table->FindRecordByIndex(CurrentLevelNumber()) : nullptr;
    // The single 0 makes the skill free at any number of purchases, as SkillDefinition::GetCost
    // clamps to that one entry.
    return row ? row->Cost : std::vector{0};
  } catch (const ShippedDataError& failure) {
    // CostTable reads a sheet on first use, so one that was found at start-up can still prove
    // unreadable here. The error is thrown on because there is no ladder to answer with.
    Application::Fail(failure.what());
    throw;
  }
}

}  // namespace Core
