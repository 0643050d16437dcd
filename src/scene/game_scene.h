// The whole game as a scene, for the program, the playtest tool and the tests alike.
#pragma once

#include "scene/game_options.h"

namespace scene {

// Registers every template and builds the scene in the current application. Start-up begins with its next
// frame. Throws when shipped data that the scene needs is missing.
void BuildGame(const GameOptions& options);

}  // namespace scene
