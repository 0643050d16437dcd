// The campaign's player: looks only at the board, uses no skill, and swipes where most pieces would merge.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "playtest/driver.h"

namespace playtest {

// What the player sees of one cell.
struct SeenCell {
  int Value = 0;
  bool IsEmpty = true;
  // A piece that slides when the board is swiped.
  bool Slides = false;
  // A piece that another of its value can merge into.
  bool Merges = false;
};

using SeenBoard = std::vector<std::vector<SeenCell>>;

// The merges and the cells travelled if the board were swiped that way, each piece merging once a swipe.
struct SwipeOutlook {
  int Merges = 0;
  int MergedValue = 0;
  int Travel = 0;
};

bool operator==(const SeenCell& a, const SeenCell& b);

SwipeOutlook Foresee(const SeenBoard& board, SwipeDirection direction);
// The live board as the player sees it. Empty without a board.
SeenBoard LookAtBoard();

class SimplePlayer {
 public:
  explicit SimplePlayer(std::uint64_t seed) : _random(seed) {}

  // The best swipe: most merges, then the largest merged value, then the longest travel; even ones drawn
  // at random. A swipe that moves nothing comes last, and so does one that the player has seen do nothing
  // on this very board, whatever the player expected of it.
  SwipeDirection Choose(const SeenBoard& board);

 private:
  std::mt19937_64 _random;
  SeenBoard _lastBoard;
  std::vector<SwipeDirection> _triedOnLastBoard;
};

}  // namespace playtest
