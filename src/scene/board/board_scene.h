// The board's part of the scene: its templates, its controller and the layer that takes swipes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace Core {
class GameDirector;
}

namespace scene {

// The shores draw the pool's rim of stones this far beyond the board, which is 5.6 units across on every
// level.
constexpr float PoolHalfWidth = 2.8f + 0.42f;
// Every screen shows the pool whole, with a strip of the shore beside it: the cameras show at least this much
// across.
constexpr float ShownWidth = 2 * PoolHalfWidth + 0.2f;

// Answers the names of the templates that are pooled.
std::vector<std::string> RegisterBoardTemplates();
void BuildBoard(engine::Node& root, Core::GameDirector& director);

}  // namespace scene
