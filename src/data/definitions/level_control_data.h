// How a board is refilled after a swipe.
#pragma once

#include <vector>

#include "core/prelude.h"

namespace Core::inline GameTypes {

struct LevelControlData {
  // The chance, from 0 to 100, that the next piece differs from the last.
  float DiffPercent = 50;
  // The weights of dropping two, three and four pieces.
  float TwoPercent = 80;
  float ThreePercent = 15;
  float FourPercent = 5;
  // The kinds that may drop.
  std::vector<int> RandomObjectIds{1, 2, 3};

  LevelControlData Clone() const { return *this; }
};

}  // namespace Core::inline GameTypes
