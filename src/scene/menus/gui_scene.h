// The menus' share of the scene: the GUI manager with its canvas, and the templates of pages and popups.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace Core {
class GameDirector;
}

namespace scene {

// Answers the names of the templates that are pooled.
std::vector<std::string> RegisterMenuTemplates();
// Expects the director's game controller to have its cameras already.
void BuildGui(engine::Node& root, Core::GameDirector& director);

}  // namespace scene
