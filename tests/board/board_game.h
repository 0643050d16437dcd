// The whole game, run without a window, with a level of choice on the board.
#pragma once

#include <gmock/gmock.h>

#include "board/board_controller.h"
#include "playtest/driver.h"

namespace board_test {

class BoardGame {
 public:
  explicit BoardGame(int width = 540, int height = 960);

  // Plays the level and waits until its first pieces have dropped.
  Core::BoardController& Play(int level);
  playtest::Driver& Driver() { return _driver; }

 private:
  static scene::GameOptions Sized(int width, int height);

  playtest::Driver _driver;
};

// The name of the sprite that a view or tile shows, or "" for none.
std::string SpriteName(const engine::SpriteView& view);

}  // namespace board_test
