// The game as a script's answer sees it: state, screens, the player's record, the board and the buttons.
#pragma once

#include <nlohmann/json.hpp>

namespace playtest {

class Driver;

// Every field of the answer but "ok" and "error".
nlohmann::ordered_json DescribeGame(Driver& driver);
// Null until the player's record has been loaded.
nlohmann::ordered_json DescribeRecord();
// Null until a level has been built.
nlohmann::ordered_json DescribeBoard();

}  // namespace playtest
