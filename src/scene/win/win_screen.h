// The template of the win screen.
#pragma once

#include "engine/scene/node.h"

namespace scene {

void BuildWinScreen(engine::Node& root);

}  // namespace scene
