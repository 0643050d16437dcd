// Plays one level from its start to its end with the simple player.
#pragma once

#include "playtest/simple_player.h"

namespace playtest {

struct LevelOutcome {
  bool Won = false;
  // At the moment of the win, before the leftover moves are counted into coins.
  int MovesLeft = 0;
  int Stars = 0;
  int Swipes = 0;
};

// Starts `level` and swipes until it is won or lost, looking at the board for `thinkSeconds` of game time
// before each swipe. Throws when the level never ends.
LevelOutcome PlayLevel(Driver& driver, SimplePlayer& player, int level, double thinkSeconds = 0);

// The levels that the shipped data holds, counted from 1 up to the first that is missing.
int CountLevels();

}  // namespace playtest
