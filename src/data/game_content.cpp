/*
 * Reads the game's lists, sheets and levels, and throws a ShippedDataError when no usable copy is
 * found. Levels take the longest path: ReadLevel is offered a stored copy, MakePlayable lays the
 * override row over it and checks the outcome, and a StoreError from there makes the next copy be
 * tried. That check leans on the kind lists and the override table, so those have to be loaded
 * before its verdict is final. Price sheets are only located by LoadTableDataFiles and are read
 * when CostTable first needs them.
 */
#include "data/game_content.h"

#include <algorithm>
#include <set>

#include "core/game_director.h"
#include "core/logging/core_logger.h"
#include "data/definitions/content_checks.h"
#include "data/storage/stored_layouts.h"
#include "data/storage/trial_copy.h"
#include "engine/platform/folders.h"
#include "engine/store/keyed_save_file.h"
#include "engine/store/plain_text.h"

namespace Core {
namespace {

template <class Kind>
std::vector<Kind> LoadKinds(const DataFiles::KeyedFile<std::vector<Kind>>& file) {
  using Kinds = std::vector<Kind>;
  // The callback checks each copy as it is offered; a stored null is checked as an empty list.
  std::optional<Kinds> kinds = GameDirector::FileHandler().Load<Kinds>(
      file.Key, file.Path, SaveType::Cloud,
      [](const std::optional<Kinds>& stored) { CheckKinds(stored.value_or(Kinds())); });
  if (!kinds) throw ShippedDataError(file.Path);
  return std::move(*kinds);
}

template <class Table>
void LoadSheet(Table& table) {
  table.LoadRecords();
  // LoadRecords gives no result to test, so an empty path is the sign that no copy was loaded.
  if (table.LoadedPath().empty()) throw ShippedDataError(table.FileName());
}

}  // namespace

std::set<int> GameContent::StoredLevelNumbers() {
  std::set<int> numbers;
  // A level may be in one copy only, so both are listed; the set keeps a number found in both
  // once.
  for (const SaveType source : {SaveType::Cloud, SaveType::Resources}) {
    const std::string path = FileHandler::GetPath(DataFiles::Game().Levels.Path, source);
    try {
      if (const auto file = TrialCopy::OpenKeyed(path))
        for (const std::string& key : file->Keys())
          if (const std::optional<int> number = PlainText::ToInt(key)) numbers.insert(*number);
    } catch (const StoreError& failure) {
      // Reported and passed over, so that one unreadable file does not hide the levels of the
      // other.
      DataFiles::ReportUnreadable(path, failure.what());
    }
  }
  return numbers;
}

// Worded for the player, since GameDataManager hands this text to Application::Fail as it is.
ShippedDataError::ShippedDataError(const std::string& file)
    : std::runtime_error(
          fmt::format("The game's data is missing or damaged: {} in {}. Please install the game again.", file,
                      Folders::Data())) {}

// The enviroments come last because HasKind takes rows in that table as the sign that the board
// objects and debuffs are loaded too. Were they first, a level checked in between would have its
// goals measured against empty lists.
void GameContent::InitTableDefinitions() {
  LoadBoardObjectDefinitions();
  LoadDebuffDefinitions();
  LoadLevelDefinitionOverrideTable();
  LoadEnviromentDefinitionTable();
}

void GameContent::LoadBoardObjectDefinitions() {
  BoardObjectDefinitions = LoadKinds(DataFiles::Game().BoardObjects);
}

void GameContent::LoadDebuffDefinitions() { DebuffDefinitions = LoadKinds(DataFiles::Game().Debuffs); }

void GameContent::LoadLevelDefinitionOverrideTable() { LoadSheet(LevelDefinitionOverrideTable); }

void GameContent::LoadEnviromentDefinitionTable() { LoadSheet(EnviromentDefinitionTable); }

void GameContent::LoadSkillDefinitionTable() { LoadSheet(SkillDefinitionTable); }

void GameContent::LoadTableDataFiles() {
  CoreLogger::Log("LoadTableDataFiles: Start load");
  // Starts anew, so that the sheets are read again on their next use. Pointers that CostTable gave
  // out before are invalid from here on.
  _skillCostTemplates.clear();
  for (const auto& [costTemplate, file] : GameConst::CostTemplates) {
    // The sheet is read later, but a missing one is better found now than in the middle of a level.
    if (std::string path; !FileHandler::TryToGetValidPath(file, path)) throw ShippedDataError(file);
    _skillCostTemplates.try_emplace(costTemplate, file);
    CoreLogger::Log("LoadTableDataFiles: " + NameOf(costTemplate));
  }
}

SkillCostTable* GameContent::CostTable(SkillCostTemplate costTemplate) {
  const auto found = _skillCostTemplates.find(costTemplate);
  if (found == _skillCostTemplates.end()) return nullptr;
  // The sheet loads into the table held in the map, so later calls find its rows there. A table
  // that stays empty is read again at each call.
  if (found->second.IsNullOrEmpty()) LoadSheet(found->second);
  return &found->second;
}

std::shared_ptr<LevelDefinition> GameContent::ReadLevel(int number) {
  std::shared_ptr<LevelDefinition> level;
  // The result of Load is left unused, because the level wanted is the one with its override
  // applied, which the callback builds. When MakePlayable throws, the assignment does not happen,
  // so after two failed copies the level is still null.
  GameDirector::FileHandler().Load<LevelDefinition>(
      std::to_string(number), DataFiles::Game().Levels.Path, SaveType::Cloud,
      [&](const std::optional<LevelDefinition>& stored) {
        // A stored null is no board either, so the shipped copy is asked next.
        if (!stored) throw StoreError("the level is empty");
        level = std::make_shared<LevelDefinition>(MakePlayable(*stored));
      });
  return level;
}

int GameContent::NearestLevel(int number) {
  const std::set<int> stored = StoredLevelNumbers();
  const auto above = stored.upper_bound(number);
  // The order of trial is downwards from `number`, then upwards. With levels 1, 3, 5 and 8 stored
  // and 5 asked for, `above` points at 8 and the candidates are 5, 3, 1, 8.
  std::vector<int> candidates(std::make_reverse_iterator(above), stored.rend());
  candidates.insert(candidates.end(), above, stored.end());
  for (const int candidate : candidates)
    if (ReadLevel(candidate)) return candidate;
  throw ShippedDataError(DataFiles::Game().Levels.Path);
}

bool GameContent::HasKind(GoalType type, int id) {
  // The level flow can ask for a level before the lists are loaded; start-up checks that level again.
  if (EnviromentDefinitionTable.IsNullOrEmpty()) return true;
  switch (type) {
    case GoalType::BoardObject: return id >= 0 && id < std::ssize(BoardObjectDefinitions);
    case GoalType::DebuffFx: return id >= 0 && id < std::ssize(DebuffDefinitions);
    // Enviroments are looked up by id, while the two lists above use the id as a position.
    case GoalType::Enviroment: return EnviromentDefinitionTable.FindRecordByIndex(id) != nullptr;
  }
  return false;
}

// Throws a StoreError when no board can be built from it.
LevelDefinition GameContent::MakePlayable(const LevelDefinition& stored) {
  const KindLookup hasKind = std::bind_front(&GameContent::HasKind, this);
  auto& overrides = LevelDefinitionOverrideTable;
  LevelDefinitionOverride* row =
      overrides.IsNullOrEmpty() ? nullptr : overrides.FindRecordByIndex(stored.LevelName);
  // The row is applied to a copy, so that `stored` stays as it was read for the fallback below.
  LevelDefinition level = stored;
  try {
    CheckLevel(row ? row->ApplyOverride(level) : level, hasKind);
    return level;
  } catch (const StoreError& failure) {
    // When the level is sound by itself, its row is at fault, and the player keeps the level without it.
    CheckLevel(stored, hasKind);
    // Reached only when the level passes without its row. Otherwise the second check throws out of
    // this handler and the caller goes on to the next copy.
    DataFiles::ReportUnreadable(overrides.LoadedPath(),
                                fmt::format("row \"{}\": {}", stored.LevelName, failure.what()));
    return stored;
  }
}

}  // namespace Core
