// The templates of everything that is shown over the board: the HUD, the win screen and the tutorials.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace Core {
class GameDirector;
}

namespace scene {

// Answers the names of those that are pooled.
std::vector<std::string> RegisterHudTemplates();
void BuildTutorials(engine::Node& root, Core::GameDirector& director);

}  // namespace scene
