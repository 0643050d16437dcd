#include "data/storage/data_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/game_const.h"
#include "data/definitions/content_checks.h"
#include "data/storage/stored_layouts.h"
#include "data/tables/sheet_formats.h"
#include "engine/platform/log.h"
#include "engine/store/keyed_save_file.h"
#include "engine/store/preferences.h"
#include "services/asset_manager.h"

namespace Core::DataFiles {
namespace {

struct ReportedFaults : std::set<std::string> {};

template <class T>
T ReadKey(const KeyedSaveFile& file, const std::string& key) {
  std::optional<T> value = file.Load<T>(key);
  if (!value) throw StoreError("nothing is stored under \"" + key + "\"");
  return std::move(*value);
}

void ReadKeyedFile(const std::string& path, const KeyedSaveFile& file) {
  if (path == GameConst::MainGameConfigFileName) {
    ReadKey<MainConfigs>(file, GameConst::MainGameConfigKey);
  } else if (path == BoardObjects()) {
    CheckKinds(ReadKey<std::vector<BoardObjectDefinition>>(file, GameConst::BoardObjectDefinitionKey));
  } else if (path == Debuffs()) {
    CheckKinds(ReadKey<std::vector<DebuffDefinition>>(file, GameConst::DebuffDefinitionKey));
  } else if (path == Levels()) {
    // Whether a level can be played depends on files that may still be on their way; its lookup decides that.
    for (const std::string& key : file.Keys()) ReadKey<LevelDefinition>(file, key);
  }
}

template <class Record>
void ReadRows(std::string_view text) {
  if (!HasColumnsOf<Record>(text)) throw StoreError("its second line does not name the sheet's columns");
  const bool isEmpty = ReadSheet<Record>(text, [](std::string_view) { return nullptr; }).empty();
  if (isEmpty && SheetFormat<Record>::NeedsRows) throw StoreError("it has no rows");
}

void ReadSheetFile(const std::string& path, std::string_view text) {
  if (path == EnviromentSheet) ReadRows<EnviromentDefinition>(text);
  if (path == GameConst::SkillDefinitionTableFieName) ReadRows<SkillDefinition>(text);
  if (path == GameConst::LevelDefinitionOverrideTableFieName) ReadRows<LevelDefinitionOverride>(text);
  for (const auto& [costTemplate, sheet] : GameConst::CostTemplates)
    if (path == sheet) ReadRows<SkillCostRecord>(text);
}

}  // namespace

std::string Levels() { return fmt::format(AssetManager::LevelPath, GameConst::LevelConfigFileName); }

std::string BoardObjects() {
  return fmt::format(AssetManager::DefinitionPath, GameConst::BoardObjectDefinitionFileName);
}

std::string Debuffs() {
  return fmt::format(AssetManager::DefinitionPath, GameConst::DebuffDefinitionFileName);
}

std::optional<std::string> FindFault(const std::string& path, std::string_view bytes) {
  try {
    path.ends_with(".bytes") ? ReadKeyedFile(path, KeyedSaveFile(bytes)) : ReadSheetFile(path, bytes);
    return std::nullopt;
  } catch (const StoreError& failure) {
    return failure.what();
  }
}

std::vector<std::string> PlayerFileNames() {
  return {GameConst::LocalDataFileName, GameConst::UserTrackingInfoFile, Preferences::FileName};
}

bool IsPlayerFile(std::string_view path) {
  return std::ranges::any_of(PlayerFileNames(),
                             [path](const std::string& name) { return path.starts_with(name); });
}

void ReportUnreadable(const std::string& fullPath, const std::string& reason) {
  const std::string message = "Cannot read " + fullPath + ": " + reason;
  if (PerRun<ReportedFaults>().insert(message).second) engine::Log::Error(message);
}

}  // namespace Core::DataFiles
