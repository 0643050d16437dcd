// Temporary: lets the game link until the board's own sources land. Each definition goes when its real one
// does.
#include "board/board_controller.h"
#include "scene/board/board_scene.h"

namespace Core {

int BoardController::GetSpriteIndexByValue(int) { return 0; }
const Sprite* BoardController::GetMergeSpriteByValue(int) { return nullptr; }
const Sprite* BoardController::GetObstacleSprite(const std::string&, int) { return nullptr; }

}  // namespace Core

namespace scene {
std::vector<std::string> RegisterBoardTemplates() {
  return {"MergeObject", "InVisibleCellObject", "Rock",       "GateHorizon", "GateVertical",
          "CellObject",  "EnviromentObject",    "PufferBlast"};
}
void BuildBoard(engine::Node&, Core::GameDirector&) {}
}  // namespace scene
