/*
 * Starts the game at a given screen size and puts a chosen level on it, settling the driver after
 * the start and after the level, so that callers get a board at rest.
 */
#include "board_game.h"

#include "data/game_data_manager.h"
#include "engine/render/sprite_view.h"

namespace board_test {

scene::GameOptions BoardGame::Sized(int width, int height) {
  scene::GameOptions options;
  options.App.Width = width;
  options.App.Height = height;
  return options;
}

BoardGame::BoardGame(int width, int height) : _driver(Sized(width, height)) { _driver.Settle(); }

Core::BoardController& BoardGame::Play(int level) {
  _driver.Play(level);
  _driver.Settle();
  Core::BoardController* board = playtest::Driver::Board();
  // A null board ends the test here, before it could be dereferenced.
  if (!board) throw std::runtime_error("level " + std::to_string(level) + " built no board");
  return *board;
}

std::string SpriteName(const engine::SpriteView& view) { return view.Sprite ? view.Sprite->Name : ""; }

}  // namespace board_test
