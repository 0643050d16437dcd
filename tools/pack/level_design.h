// The rules that a level must keep to be shipped.
#pragma once

#include "pack/level_source.h"

namespace pack {

// Throws a SourceError at the first rule that the level breaks.
void CheckDesign(const LevelSource& source, const Catalogue& catalogue, const Assets& assets);

}  // namespace pack
