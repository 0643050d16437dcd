// Temporary: lets the game link until the board's own sources land. Each definition goes when its real one
// does.
#include "board/board_controller.h"

namespace Core {

void BoardController::Undo(BoardAction, const std::string&) {}
void BoardController::Swap(BoardAction, const std::string&) {}
void BoardController::Shuffle(BoardAction, const std::string&) {}
void BoardController::GainOne(BoardAction, const std::string&) {}
void BoardController::FiveMove(BoardAction, const std::string&) {}
void BoardController::AddCoin(BoardAction, const std::string&) {}

}  // namespace Core
