// Plays small levels drawn as pictures through the whole game, without a window, and reads the board back
// as a picture.
//
// A picture uses the symbols of the level files (docs/levels.md), with cells apart by spaces and rows by
// " / ": "2 . / 4~1 c2". One with fewer rows than columns stands on a square board whose other rows are
// holes, and only its own rows are read back. Read back, an obstacle shows what is left of it: a crate,
// barrel or wreck its lives, a puddle or fog bank its strength, a pufferfish the moves left on its fuse; a
// piece that carries a debuff shows its lives.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_controller.h"
#include "playtest/driver.h"

namespace board_test {

inline constexpr Core::BoardMove Up{-1, 0}, Down{1, 0}, Left{0, -1}, Right{0, 1};

class BoardTable {
 public:
  // A player who has been through the tutorials, on a screen of that size in pixels.
  explicit BoardTable(int width = 540, int height = 960);
  ~BoardTable();

  // Plays a level with this board and waits until it is ready. `settings` are further lines of its source,
  // apart by ";" ("goals 2 x crate; drops 2; ground / s1 . / . ."). Unless they say otherwise, the goal is a
  // 2048, there are 99 moves and nothing drops after a swipe.
  // `adjust` may change the level before it is stored, in ways that its source cannot say.
  Core::BoardController& Play(std::string_view picture, std::string_view settings = "",
                              const std::function<void(Core::LevelDefinition&)>& adjust = {});
  // Posts the swipe as the input does and waits until the board has settled.
  void Swipe(Core::BoardMove move);

  // The board actions posted since the last Play or Swipe began, in order, and how often one was.
  const std::vector<Core::BoardAction>& Posted() const { return _posted; }
  int Posted(Core::BoardAction action) const;
  // The queries of that action, in order.
  std::vector<std::string> PostedQueries(Core::BoardAction action) const;

  std::string Picture() const;
  // The ground under the cells: "." for bare, else the kind's letter and the layers left ("s2").
  std::string Ground() const;

  Core::BoardController& Board() const;
  playtest::Driver& Driver() { return *_driver; }

 private:
  static void Record(const Core::BoardActionEvent& event);

  std::unique_ptr<playtest::Driver> _driver;
  int _levels = 0;
  // Of the picture played last.
  int _rows = 0;
  static inline std::vector<Core::BoardAction> _posted;
  static inline std::vector<std::string> _postedQueries;
};

// A board, a swipe, and the board that it leaves.
struct SwipeCase {
  const char* Why;
  const char* Before;
  Core::BoardMove Move;
  const char* After;
  // Further lines of the level's source, as for BoardTable::Play.
  const char* Settings = "";
};

// Plays each case on a level of its own.
void PlayEach(BoardTable& table, std::initializer_list<SwipeCase> cases);

// One cell of a board as a picture shows it.
std::string SymbolOf(const Core::BoardObjectData& data);
// The name of the sprite that a view or tile shows, or "" for none.
std::string SpriteName(const engine::SpriteView& view);

}  // namespace board_test
