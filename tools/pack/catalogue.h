// Everything that a level can be made of, read from the content's definitions.
#pragma once

#include <map>

#include "data/definitions/board_object_definition.h"
#include "data/definitions/debuff_definition.h"
#include "data/definitions/enviroment_definition.h"
#include "data/definitions/level_definition.h"
#include "pack/assets.h"

namespace pack {

struct Catalogue {
  // Throws a SourceError. Sprites and templates are checked only when `assets` is given.
  static Catalogue Load(const std::string& contentFolder, const Assets* assets = nullptr);

  bool IsPebble(int id) const;
  bool Has(int id, Core::CellAbility abilities) const;
  bool HasKind(Core::GoalType type, int id) const;
  // The kind of that name in any of the three lists, as a goal of one.
  std::optional<Core::GoalDefinition> Find(std::string_view name) const;
  std::string NameOf(const Core::GoalDefinition& goal) const;
  const std::string& ShoreOf(int level) const;

  // In all three lists a kind's position is its id.
  std::vector<Core::BoardObjectDefinition> Objects;
  std::vector<Core::DebuffDefinition> Debuffs;
  std::vector<Core::EnviromentDefinition> Grounds;
  std::map<std::string, Core::GoalDefinition, std::less<>> Names;
  // What the symbols of a level's two pictures put into a cell.
  std::map<std::string, Core::CellDefinition, std::less<>> BoardSymbols;
  std::map<std::string, Core::CellDefinition, std::less<>> GroundSymbols;
  // By their first levels.
  std::map<int, std::string> Shores;
};

}  // namespace pack
