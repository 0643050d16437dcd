// Single levels made of this project's own kinds, for tests and benchmarks.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "data/definitions/level_definition.h"

namespace pack {

std::string ProjectContentFolder();

// One level in the source form of docs/levels.md. The design rules do not apply, so a board may be of any
// size, walled off or without drops ("drops none"). Without a "level" line no override row applies to it
// either.
Core::LevelDefinition ParseLevel(std::string_view text);

// Writes the level file below `folder`. In the writable folder, its levels replace the shipped ones.
void WriteLevelFile(const std::string& folder, const std::map<int, Core::LevelDefinition>& levels);

}  // namespace pack
