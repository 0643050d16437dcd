// The board's part of the scene: its templates, its controller and the layer that takes swipes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace Core {
class GameDirector;
}

namespace scene {

// Answers the names of the templates that are pooled.
std::vector<std::string> RegisterBoardTemplates();
void BuildBoard(engine::Node& root, Core::GameDirector& director);

}  // namespace scene
