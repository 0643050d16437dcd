// Which files the game keeps, what each holds, and whether given bytes will do for one of them. Paths are
// relative.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_const.h"
#include "data/definitions/board_object_definition.h"
#include "data/definitions/debuff_definition.h"
#include "data/definitions/enviroment_definition.h"
#include "data/definitions/level_definition.h"
#include "data/definitions/level_definition_override.h"
#include "data/definitions/main_configs.h"
#include "data/definitions/skill_definition.h"
#include "services/asset_manager.h"

namespace Core::DataFiles {

// A keyed file that holds a Value under Key. With no Key, every key of the file holds one.
template <class Value>
struct KeyedFile {
  std::string Path;
  std::string Key;
};

// A sheet whose rows are Records.
template <class Record>
struct Sheet {
  std::string Path;
};

// The game's data files and what each holds. The download's check and the game's loading both take a file's
// path, key and record from here, so a data file is added or renamed here alone.
struct GameFiles {
  KeyedFile<MainConfigs> MainConfig{GameConst::MainGameConfigFileName, GameConst::MainGameConfigKey};
  // The key of a level is its number.
  KeyedFile<LevelDefinition> Levels{fmt::format(AssetManager::LevelPath, GameConst::LevelConfigFileName)};
  KeyedFile<std::vector<BoardObjectDefinition>> BoardObjects{
      fmt::format(AssetManager::DefinitionPath, GameConst::BoardObjectDefinitionFileName),
      GameConst::BoardObjectDefinitionKey};
  KeyedFile<std::vector<DebuffDefinition>> Debuffs{
      fmt::format(AssetManager::DefinitionPath, GameConst::DebuffDefinitionFileName),
      GameConst::DebuffDefinitionKey};
  Sheet<EnviromentDefinition> Enviroments{"Table/EnviromentDefinitions.csv"};
  Sheet<SkillDefinition> Skills{GameConst::SkillDefinitionTableFieName};
  Sheet<LevelDefinitionOverride> Overrides{GameConst::LevelDefinitionOverrideTableFieName};
  // And one price sheet for each of GameConst::CostTemplates.

  template <class Visit>
  void ForEachKeyedFile(const Visit& visit) const {
    visit(MainConfig);
    visit(Levels);
    visit(BoardObjects);
    visit(Debuffs);
  }
  template <class Visit>
  void ForEachSheet(const Visit& visit) const {
    visit(Enviroments);
    visit(Skills);
    visit(Overrides);
    for (const auto& [costTemplate, path] : GameConst::CostTemplates) visit(Sheet<SkillCostRecord>{path});
  }
};

const GameFiles& Game();

// Why `bytes` will not do for the data file at `path`, read as Game() says; none when they will. Of a path
// that Game() does not list, only a keyed file's syntax can be checked.
std::optional<std::string> FindFault(const std::string& path, std::string_view bytes);

// The files that hold what the player has done. No download may replace them.
std::vector<std::string> PlayerFileNames();
// One of those, or a backup, temporary or set-aside copy of one. `path` must be in normal form.
bool IsPlayerFile(std::string_view path);

// Logs that a file is passed over. Lookups repeat, so each fault is logged once a run. A download on trial
// logs nothing.
void ReportUnreadable(const std::string& fullPath, const std::string& reason);

}  // namespace Core::DataFiles
