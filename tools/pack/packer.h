// Turns the content's sources into the files that the game ships with and that its data server offers.
#pragma once

#include "pack/level_source.h"

namespace pack {

struct Job {
  std::string ContentFolder;
  // Receives Resources/ and Streaming/.
  std::string ShippedFolder;
  std::string ServerFolder;
  // Where ServerFolder is served. Empty keeps the game offline.
  std::string ServerAddress;
};

// Throws a SourceError, before it has written anything, when the content is faulty.
void Pack(const Job& job, const Assets& assets);

// The text of a level file.
std::string EncodeLevels(const std::map<int, Core::LevelDefinition>& levels);

}  // namespace pack
