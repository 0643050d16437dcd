#include "playtest/simple_player.h"

#include <gtest/gtest.h>

#include <set>

namespace playtest {
namespace {

constexpr SeenCell Rock{.Value = 1, .IsEmpty = false};

// The top row of a board whose other rows are rocks, read left to right: a number is a piece, 0 an empty
// cell and -1 a rock.
SeenBoard Row(const std::vector<int>& values) {
  SeenBoard board(values.size(), std::vector<SeenCell>(values.size(), Rock));
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int value = values[i];
    board[0][i] =
        value < 0 ? Rock
                  : SeenCell{.Value = value, .IsEmpty = value == 0, .Slides = value > 0, .Merges = value > 0};
  }
  return board;
}

struct Case {
  std::vector<int> Values;
  SwipeDirection Direction;
  int Merges, MergedValue, Travel;
};

class ForeseeTest : public testing::TestWithParam<Case> {};

TEST_P(ForeseeTest, CountsMergesAndTravelAsTheBoardWouldSlide) {
  const Case& c = GetParam();
  const SwipeOutlook outlook = Foresee(Row(c.Values), c.Direction);
  EXPECT_EQ(outlook.Merges, c.Merges);
  EXPECT_EQ(outlook.MergedValue, c.MergedValue);
  EXPECT_EQ(outlook.Travel, c.Travel);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ForeseeTest,
    testing::Values(
        // A pair merges, and the piece beyond slides up to it.
        Case{{2, 2, 0, 4}, SwipeDirection::Left, 1, 4, 3},
        // Each piece merges once a swipe: three equal pieces make one merge, nearest the far edge.
        Case{{2, 2, 2, 0}, SwipeDirection::Left, 1, 4, 2}, Case{{0, 2, 2, 2}, SwipeDirection::Right, 1, 4, 2},
        // An unequal neighbour stops a piece, and the pair behind it merges.
        Case{{4, 2, 2, 0}, SwipeDirection::Left, 1, 4, 1},
        // A rock stops the slide and takes no merge.
        Case{{2, -1, 0, 2}, SwipeDirection::Left, 0, 0, 1},
        // Nothing to slide across the row.
        Case{{2, 4, 8, 16}, SwipeDirection::Left, 0, 0, 0}, Case{{2, 2, 0, 0}, SwipeDirection::Up, 0, 0, 0},
        Case{{2, 2, 0, 0}, SwipeDirection::Down, 0, 0, 0}));

TEST(SimplePlayerTest, ChoosesTheSwipeWithMostMergesAndNeverOneThatMovesNothing) {
  // The rock holds everything on the right, and the rocks below keep the row from moving down: only left
  // merges.
  // Each player sees the board for the first time, whatever the seed that breaks its ties.
  for (std::uint64_t seed = 0; seed < 20; ++seed)
    EXPECT_EQ(SimplePlayer(seed).Choose(Row({2, 2, 4, 8, -1})), SwipeDirection::Left);

  // Neither up nor down moves the row: the player keeps to the sides.
  std::set<SwipeDirection> chosen;
  for (std::uint64_t seed = 0; seed < 20; ++seed)
    chosen.insert(SimplePlayer(seed).Choose(Row({0, 2, 4, 8, 0})));
  EXPECT_EQ(chosen, (std::set{SwipeDirection::Left, SwipeDirection::Right}));
}

TEST(SimplePlayerTest, TriesEveryOtherSwipeWhenTheBoardStaysAsItWas) {
  // The board's own rules may refuse what the player foresaw: the same board seen again means the last
  // choice did nothing, so the next goes elsewhere, until all four have been tried.
  const SeenBoard board = Row({2, 2, 4, 8, -1});
  SimplePlayer player(11);
  std::set<SwipeDirection> tried;
  for (int i = 0; i < 4; ++i) tried.insert(player.Choose(board));
  EXPECT_EQ(tried.size(), 4u);
  EXPECT_EQ(player.Choose(board), SwipeDirection::Left);
  EXPECT_EQ(player.Choose(Row({4, 2, 2, 8, 16})), SwipeDirection::Left) << "a new board starts afresh";
}

}  // namespace
}  // namespace playtest
