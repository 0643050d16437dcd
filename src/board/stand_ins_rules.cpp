// Temporary: lets the game link until the board's own sources land. Each definition goes when its real one
// does.
#include "board/board_controller.h"
#include "board/random_generator.h"

namespace Core {

void BoardController::PlayGame() {}
int BoardController::GetMoveLeft() const { return 0; }
GameStats BoardController::Stats() { return GameStats{}; }
int BoardController::MaxBoardObjValue() { return 0; }
std::vector<Handle<BoardObject>> BoardController::GetOrderingBoardObjs() const { return {}; }
std::vector<int> RandomGenerator::ChooseUniqueSetWithProbs(int, const std::map<int, float>&) { return {}; }

}  // namespace Core
