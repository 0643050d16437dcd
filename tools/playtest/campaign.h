// Measures how often the simple player wins each level, over many runs on every core.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>

#include "scene/game_options.h"

namespace playtest {

struct CampaignPlan {
  scene::GameOptions Game;
  std::uint64_t Seed = 1;
  // All the shipped levels when absent.
  std::optional<std::pair<int, int>> Levels;
  int Runs = 100;
  int Workers = 0;  // One for each core when 0.
};

// Writes "level,runs,wins,mean_moves_left,stars1,stars2,stars3", a row for each level. The mean is over the
// runs that were won. Each run plays in a fresh game of its own, so its seed alone decides it. A run that
// cannot be played to its end counts as lost and is named, with its seed, in `problems`. Answers how many
// there were.
int RunCampaign(const CampaignPlan& plan, std::ostream& out, std::ostream& problems);

// "A-B" or a single level. Throws std::invalid_argument.
std::pair<int, int> ParseLevelRange(const std::string& text);

}  // namespace playtest
