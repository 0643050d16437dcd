// Plays at random, also in the middle of animations, and stops at the first rule of the game that breaks.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "scene/game_options.h"

namespace playtest {

struct MonkeyPlan {
  // With a data folder it plays on from that player's record; otherwise as a new player.
  scene::GameOptions Game;
  std::uint64_t Seed = 1;
  std::int64_t Frames = 10'000;
};

struct MonkeyFault {
  std::uint64_t Seed = 0;
  std::int64_t Frame = 0;
  std::string Rule;
  // The deeds that led up to it, oldest first, each on a line of its own.
  std::string LastDeeds;
};

// Answers the first broken rule, or nothing when all held for the whole run. `log` hears what was done.
std::optional<MonkeyFault> RunMonkey(const MonkeyPlan& plan, std::ostream& log);

}  // namespace playtest
