// Temporary: lets the game link until the board controller's own sources land.
#include "scene/board/board_scene.h"

namespace scene {
void BuildBoard(engine::Node&, Core::GameDirector&) {}
}  // namespace scene
