// The sound bank and its manager.
#pragma once

#include "engine/scene/node.h"

namespace Core {
class GameDirector;
}

namespace scene {

// Each folder of Resources/Sounds becomes a category.
void BuildSound(engine::Node& root, Core::GameDirector& director);

}  // namespace scene
