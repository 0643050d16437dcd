// Reads levels from their source form: a few settings and a picture of the grid (docs/levels.md).
#pragma once

#include "pack/catalogue.h"

namespace pack {

struct LevelSource {
  int Number = 0;
  Core::LevelDefinition Level;
  // Where its first line, its goals, its drops and each row of its board stand.
  Place Start;
  Place Goals;
  Place Drops;
  std::vector<Place> Rows;
};

// Every level of a text, in its order. Throws a SourceError for what has no meaning; whether a level is any
// good is for CheckDesign to say. Settings before the first "level" line make a level 0, named "Untitled".
std::vector<LevelSource> ReadLevels(std::string_view text, const std::string& fileName,
                                    const Catalogue& catalogue);

}  // namespace pack
