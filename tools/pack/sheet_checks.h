// Checks the sheets, which are shipped as they stand, with the game's own readers.
#pragma once

#include "pack/level_source.h"

namespace pack {

// Where the source of a sheet lies, given its path in the game.
std::string SheetSource(const std::string& contentFolder, const std::string& gamePath);

// The skill, price and override sheets. Throws a SourceError.
void CheckSheets(const std::string& contentFolder, const std::vector<LevelSource>& levels,
                 const Catalogue& catalogue, const Assets& assets);

}  // namespace pack
