// Pictures every screen, popup and notable moment of the game, each reached by playing.
#pragma once

#include <iosfwd>
#include <string>

#include "scene/game_options.h"

namespace playtest {

// Writes numbered PNG files into `folder`, which it makes, and names each in `log`. Answers how many.
int RunTour(const scene::GameOptions& game, const std::string& folder, std::ostream& log);

}  // namespace playtest
