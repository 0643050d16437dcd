// Pictures the moments of a level that no button opens: the combo cards, a picked card, the skill guides,
// the count of a win with its skip hint, and both tutorials step by step.
#pragma once

#include <functional>
#include <string>

#include "scene/game_options.h"

namespace playtest {

class Driver;

// `take` pictures the game as it stands, under the name of the moment.
using TakePicture = std::function<void(Driver&, const std::string&)>;

void TourLevelMoments(const scene::GameOptions& game, int level, const TakePicture& take);

}  // namespace playtest
