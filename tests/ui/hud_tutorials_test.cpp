// The two tutorials of a new player: what each swipe may do, what the combo tutorial gives, and the locks
// that each leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/board_controller.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "data/user/user_manager.h"
#include "hud_game.h"
#include "input/core_input_handler.h"
#include "pack/project_content.h"
#include "playtest/simple_player.h"
#include "ui/gui_manager.h"
#include "ui/tutorials/tutorial_manager.h"

namespace hud_test {
namespace {

using namespace Core;
using playtest::SwipeDirection;

bool CanSwipeUpAndDown() { return CoreInputHandler::SwipeVertical(); }
bool CanSwipeSideways() { return CoreInputHandler::SwipeHorizontal(); }
int MovesLeft() { return GameDirector::Instance().BoardController().GetMoveLeft(); }
bool IsWon() { return GameDirector::Instance().GameController().IsWin(); }
bool IsPaused() { return GameDirector::Instance().GameController().IsPause(); }
// Gives a copy as of the call, so a value kept from before a step can be compared with one read
// after it.
UserLocalData Record() { return GameDirector::Instance().UserManager().UserLocalData().value(); }

// The record as the first tutorial leaves it: NUXIndex 1 says that one is done and the second is
// not.
UserLocalData BetweenTheTutorials() {
  UserLocalData record;
  record.NUXIndex = 1;
  record.CurrentLevel = record.LevelIndex = 1;
  return record;
}

class NewPlayer : public HudGame {
 protected:
  // Without a record the game starts as for someone who has never played, in the first tutorial.
  // The default argument would give a returning player.
  NewPlayer() : HudGame(std::nullopt) {}
  // Waits until the board is still, so the locks read afterwards are those that the swipe left
  // behind.
  void Swipe(SwipeDirection direction) {
    Game().Swipe(direction);
    Game().Settle();
  }
};

// In the order the tutorial allows them: sideways first, then up or down.
struct SwipePair {
  SwipeDirection Sideways;
  SwipeDirection UpOrDown;
};

void PrintTo(const SwipePair& pair, std::ostream* out) {
  *out << (pair.Sideways == SwipeDirection::Left ? "left" : "right") << " then "
       << (pair.UpOrDown == SwipeDirection::Up ? "up" : "down");
}

// It stands over the pebbles, which would show through lettering alone.
TEST_F(NewPlayer, TheHintToTapOnStandsOnAPlateOfItsOwn) {
  // The hint comes only after both swipes, and the first has to be sideways because the other
  // direction is still locked.
  Swipe(SwipeDirection::Left);
  Swipe(SwipeDirection::Down);
  const Node* tutorial = GameDirector::Instance().GUIManager().Node().FindNode("TutorialOne");
  ASSERT_TRUE(tutorial);
  const Label* hint = nullptr;
  for (const Label* label : tutorial->FindAllBelow<Label>())
    if (label->Text() == "Tap to continue") hint = label;
  ASSERT_TRUE(hint && hint->Node().IsActiveInScene());
  // Only the hint's direct parent counts as its plate; an image higher up would not do.
  const Image* plate = hint->Node().Parent()->Find<Image>();
  ASSERT_TRUE(plate) << "the hint has no backing";
  EXPECT_GT(plate->Tint.A, 0.9f);
  const Vec2 text = hint->Node().Size(), backing = plate->Node().Size();
  EXPECT_TRUE(backing.x >= text.x && backing.y >= text.y) << "the backing is smaller than the hint";
}

class SwipeTutorialTest : public NewPlayer, public testing::WithParamInterface<SwipePair> {};

TEST_P(SwipeTutorialTest, EachAllowedSwipeMovesAndTheTwoCannotWin) {
  ASSERT_EQ(Record().CurrentLevel, 1);
  ASSERT_TRUE(TutorialManager::IsNUXPlaying(1));
  // Moves are compared with this count because a swipe that the tutorial refuses spends none. One
  // less shows that it was played.
  const int moves = MovesLeft();
  EXPECT_TRUE(CanSwipeSideways());
  EXPECT_FALSE(CanSwipeUpAndDown());

  Swipe(GetParam().Sideways);
  ASSERT_EQ(MovesLeft(), moves - 1);
  // The locks have changed places: the direction just used is shut and the other is open.
  EXPECT_FALSE(CanSwipeSideways());
  EXPECT_TRUE(CanSwipeUpAndDown());

  Swipe(GetParam().UpOrDown);
  ASSERT_EQ(MovesLeft(), moves - 2);
  EXPECT_FALSE(IsWon());
  EXPECT_TRUE(IsPaused()) << "the goals are shown";
  // Both directions are unlocked already, so it is the pause and no longer the locks that holds
  // the board until Continue is pressed.
  EXPECT_TRUE(CanSwipeSideways() && CanSwipeUpAndDown());

  Press("TutorialOne/Spotlight/Continue");
  EXPECT_EQ(Reported(), (std::vector<std::string>{"tu1_begin", "tu1_swipe_1", "tu1_swipe_2"}))
      << "the end of all tutorials is reported after the second";
  EXPECT_FALSE(IsPaused());
  EXPECT_FALSE(TutorialManager::IsNUXPlaying(1));
  EXPECT_TRUE(TutorialManager::HaveNUXToPlay()) << "the combo tutorial is still to come";
  // The same index that BetweenTheTutorials starts from, so the combo tutorial's tests take up
  // where this one ends.
  EXPECT_EQ(Record().NUXIndex, 1);
  EXPECT_TRUE(CanSwipeSideways() && CanSwipeUpAndDown());
}

TEST_F(NewPlayer, ASecondSwipeQueuedBehindTheFirstStillOffersTheTapThatGoesOn) {
  // No wait between the two, so the second is given while the first is still under way. It is
  // sideways as well, a direction that is locked once the first has settled.
  Game().Swipe(SwipeDirection::Left);
  Game().Swipe(SwipeDirection::Right);
  Game().Settle();
  ASSERT_TRUE(IsPaused()) << "both swipes were played";
  EXPECT_TRUE(CanPress("TutorialOne/Spotlight/Continue")) << Reachable();
}

INSTANTIATE_TEST_SUITE_P(Swipes, SwipeTutorialTest,
                         testing::Values(SwipePair{SwipeDirection::Left, SwipeDirection::Up},
                                         SwipePair{SwipeDirection::Left, SwipeDirection::Down},
                                         SwipePair{SwipeDirection::Right, SwipeDirection::Up},
                                         SwipePair{SwipeDirection::Right, SwipeDirection::Down}));

// Card counts from 0 and the names on the screen from 1, so Card 0 is "Card1".
struct Pick {
  SwipeDirection Swipe;
  int Card;
};

void PrintTo(const Pick& pick, std::ostream* out) {
  *out << (pick.Swipe == SwipeDirection::Left ? "left" : "right") << ", card " << pick.Card;
}

class ComboTutorialTest : public HudGame, public testing::WithParamInterface<Pick> {
 protected:
  // Starts with the first tutorial done, so the combo tutorial comes up by itself.
  ComboTutorialTest() : HudGame(BetweenTheTutorials()) {}
};

TEST_P(ComboTutorialTest, AnyCardGivesOneFreeDoubleAndNothingElse) {
  ASSERT_EQ(Record().CurrentLevel, 2) << "the combo tutorial starts at home";
  ASSERT_TRUE(TutorialManager::IsNUXPlaying(1));
  EXPECT_FALSE(CanSwipeUpAndDown());

  Game().Swipe(GetParam().Swipe);
  Game().Settle();
  const std::string card = "Cards/Hand/Card" + std::to_string(GetParam().Card + 1);
  ASSERT_TRUE(CanPress(card)) << "the first swipe fills the combo bar" << Reachable();
  // With both directions locked, taking a card is the way on.
  EXPECT_FALSE(CanSwipeSideways() || CanSwipeUpAndDown());
  // Coins, charges and moves are noted before the card is taken, so the checks below can show that
  // the free cast changed none of them.
  const std::int64_t coins = Record().Coin;
  std::map<Skill, int> charges;
  for (const Skill skill : {Skill::Swap, Skill::Shuffle, Skill::GainOne, Skill::FiveMove})
    charges[skill] = Charges(skill);
  const int moves = MovesLeft();

  Press(card);
  ASSERT_TRUE(GameDirector::Instance().BoardController().IsAwaitingPlayer()) << "Double is armed";
  EXPECT_EQ(Hud()._guideSkillTitle->Text(), "Double");
  const playtest::SeenBoard board = playtest::LookAtBoard();
  // Looks row by row for the first cell with a value, going from the last column to the start of
  // the next row: on a board of 4, from (0, 3) to (1, 0). There must be at least one pebble, or
  // the search would not end.
  int row = 0, col = 0;
  while (board[row][col].Value <= 0) (++col == std::ssize(board)) ? (col = 0, ++row) : 0;
  const int doubled = board[row][col].Value * 2;
  Game().TapCell(row, col);
  Game().Settle();

  // The board is looked at anew, because `board` still shows it as it was before the tap.
  EXPECT_EQ(playtest::LookAtBoard()[row][col].Value, doubled);
  EXPECT_EQ(Record().Coin, coins);
  for (const auto& [skill, count] : charges) EXPECT_EQ(Charges(skill), count) << NameOf(skill);
  EXPECT_EQ(MovesLeft(), moves);
  const std::vector<std::string> guides = Posted(UIAction::ShowSkillGuide);
  // One guide with id 3 and, by the next check, one guide in all: together they show that Double
  // was the only skill cast.
  EXPECT_EQ(std::ranges::count_if(guides,
                                  [](const std::string& query) { return query.find("id=3") != query.npos; }),
            1);
  EXPECT_EQ(guides.size(), 1u) << "no other card's skill is cast";
  EXPECT_TRUE(Posted(UIAction::ShowCollectSkillFx).empty()) << "and none is stored";

  EXPECT_FALSE(TutorialManager::HaveNUXToPlay());
  EXPECT_EQ(Record().NUXIndex, 2);
  EXPECT_TRUE(CanSwipeSideways() && CanSwipeUpAndDown());
  EXPECT_FALSE(IsPaused());
  // Unlike the first tutorial, this one also reports tu_finish, since no other comes after it.
  EXPECT_EQ(Reported(),
            (std::vector<std::string>{"tu2_begin", "tu2_combo", "tu2_combo_selected", "tu_finish"}));
}

// Each of the three cards and both directions occur, though not each pairing of them.
INSTANTIATE_TEST_SUITE_P(Picks, ComboTutorialTest,
                         testing::Values(Pick{SwipeDirection::Left, 0}, Pick{SwipeDirection::Right, 1},
                                         Pick{SwipeDirection::Left, 2}, Pick{SwipeDirection::Right, 0}));

// The combo tutorial's level, with a first swipe that merges one pair only and so leaves the bar short.
void OnePairOnly(const std::string& folder) {
  // Written before the game starts, in place of level 2, where the combo tutorial is played. A
  // swipe to the left merges the two 2s and nothing else, and with no drops nothing new can add to
  // the bar.
  pack::WriteLevelFile(folder, {{2, pack::ParseLevel("goals 1 x 2048\nmoves 9\ndrops none\nboard\n"
                                                     "2 2 . .\n. . . .\n. . . .\n. . . 4\n")}});
}

class ShortComboTutorialTest : public HudGame {
 protected:
  ShortComboTutorialTest() : HudGame(BetweenTheTutorials(), OnePairOnly) {}
};

TEST_F(ShortComboTutorialTest, ABarLeftShortEndsTheTutorialRatherThanLockEverySwipe) {
  ASSERT_TRUE(TutorialManager::IsNUXPlaying(1));
  Game().Swipe(SwipeDirection::Left);
  Game().Settle();
  // The cards never come, so the tutorial has to end by itself. Otherwise the locks that wait for
  // a card would stay shut.
  EXPECT_FALSE(TutorialManager::IsNUXPlaying(1));
  EXPECT_TRUE(CanSwipeSideways() && CanSwipeUpAndDown());
  // It counts as done even without a card, so it does not come back.
  EXPECT_EQ(Record().NUXIndex, 2);
  EXPECT_FALSE(IsPaused());
}

class ReturningPlayer : public HudGame {
 protected:
  ReturningPlayer() : HudGame(Past()) {}
  // Sets only the level and leaves NUXIndex as a new record has it, so having reached level 2 must
  // be enough to keep the tutorials away. It is static because the constructor calls it before the
  // base class exists.
  static UserLocalData Past() {
    UserLocalData record;
    record.CurrentLevel = record.LevelIndex = 2;
    return record;
  }
};

TEST_F(ReturningPlayer, GetsNoTutorialWhateverItsProgress) {
  // The game opens at home, not inside a level as it does for a new player.
  EXPECT_EQ(GameDirector::Instance().GameState(), GameState::Home);
  EXPECT_FALSE(TutorialManager::HaveNUXToPlay());
  EXPECT_FALSE(TutorialManager::IsNUXPlaying(1));
  EXPECT_TRUE(CanSwipeSideways() && CanSwipeUpAndDown());
}

}  // namespace
}  // namespace hud_test
