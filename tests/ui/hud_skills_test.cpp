// The skill buttons and the guide: what a press arms, what every way of cancelling leaves, and the labels.
#include <gtest/gtest.h>

#include "board/ability_handler.h"
#include "board/board_controller.h"
#include "core/events/events.h"
#include "core/events/query.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/util/string_util.h"
#include "hud_game.h"
#include "ui/gui_manager.h"

namespace hud_test {
namespace {

using namespace Core;

// Two pebbles apart, so that a swipe has something to do, and a goal that is far away.
constexpr const char* Board = "2 . . 4 / . . . . / . . . . / 4 . . 2";
// No test here swipes more than once, so 30 moves keep the out-of-moves banner away.
constexpr const char* Settings = "goals 1 x 2048; moves 30";

// Takes the names used in the paths under "Skills/". A name other than these three gives the
// button of more moves.
SkillBtn& ButtonOf(const std::string& name) {
  GamePlayHUD& hud = HudGame::Hud();
  if (name == "Swap") return *hud._btnSwap;
  if (name == "Shuffle") return *hud._btnShuffle;
  if (name == "GainOne") return *hud._btnGainOneLevel;
  return *hud._btnBuyMoreMove;
}

bool IsHighlighted(const std::string& name) { return ButtonOf(name)._highlightHolder->IsActive(); }
// Goes by whether the guide catches taps, not by whether it can be seen; the tests look at its
// Alpha separately.
bool IsGuideShown() { return HudGame::Hud()._guideHolder->BlocksPointer; }
// The board waits for the player both when a skill needs a cell tapped and when Shuffle needs its
// OK.
bool IsArmed() { return GameDirector::Instance().BoardController().IsAwaitingPlayer(); }

class HudSkillsTest : public HudGame {
 protected:
  // Runs before each test, so each begins on a fresh level with no skill armed.
  void SetUp() override { Play(Board, Settings); }
};

// Skill is both the end of the button's path and the name that ButtonOf takes; Button is the end
// of the path of what cancels it.
struct Cancel {
  const char* Skill;
  const char* Button;
};

// GoogleTest finds this by its name and argument type, and prints the case in words instead of as
// raw bytes.
void PrintTo(const Cancel& cancel, std::ostream* out) { *out << cancel.Skill << " by " << cancel.Button; }

class EveryCancelTest : public HudSkillsTest, public testing::WithParamInterface<Cancel> {};

TEST_P(EveryCancelTest, DisarmsTheSkillAndTurnsItsHighlightOff) {
  const Cancel& cancel = GetParam();
  Press(std::string("Skills/") + cancel.Skill);
  // These three must hold before the cancel. Otherwise the checks after it would also pass for a
  // skill that was never armed.
  ASSERT_TRUE(IsArmed());
  ASSERT_TRUE(IsHighlighted(cancel.Skill));
  ASSERT_TRUE(IsGuideShown());

  Press(cancel.Button);
  EXPECT_FALSE(IsArmed());
  EXPECT_FALSE(IsHighlighted(cancel.Skill));
  EXPECT_FALSE(IsGuideShown());
  EXPECT_EQ(Hud()._guideHolder->Alpha, 0);
  // And the skill can be armed again at once.
  Game().Frames(60);
  Press(std::string("Skills/") + cancel.Skill);
  EXPECT_TRUE(IsArmed());
  EXPECT_TRUE(IsHighlighted(cancel.Skill));
}

// Three ways to cancel: the armed button's own face, the guide's close button and, for Shuffle
// alone, the Cancel beside its OK.
INSTANTIATE_TEST_SUITE_P(Ways, EveryCancelTest,
                         testing::Values(Cancel{"Swap", "Skills/Swap/Face/Armed/Cancel"},
                                         Cancel{"GainOne", "Skills/GainOne/Face/Armed/Cancel"},
                                         Cancel{"Swap", "Guide/Header/Close"},
                                         Cancel{"Shuffle", "Guide/Body/Confirm/Cancel"},
                                         Cancel{"Shuffle", "Skills/Shuffle/Face/Armed/Cancel"}));

TEST_F(HudSkillsTest, TheGuideTakesThePlaceOfTheCountersAndTheSettings) {
  ASSERT_TRUE(CanPress("Controls/Corner/Settings"));
  Press("Skills/Swap");
  EXPECT_FALSE(CanPress("Controls/Corner/Settings"));
  // What cannot be pressed might still be seen, so the press and the Alpha are checked apart.
  for (const auto& place : Hud()._guideTakesPlaceOf) EXPECT_EQ(place->Alpha, 0);

  Press("Guide/Header/Close");
  EXPECT_TRUE(CanPress("Controls/Corner/Settings"));
  for (const auto& place : Hud()._guideTakesPlaceOf) EXPECT_EQ(place->Alpha, 1);
}

TEST_F(HudSkillsTest, OnlyShuffleIsConfirmedInTheGuidesBody) {
  for (const std::string skill : {"Swap", "GainOne", "Shuffle"}) {
    Press("Skills/" + skill);
    EXPECT_EQ(Hud()._guideBodyHolder->BlocksPointer, skill == "Shuffle") << skill;
    EXPECT_EQ(CanPress("Guide/Body/Confirm/OK"), skill == "Shuffle") << skill;
    // The ids are Swap 1, Shuffle 2 and GainOne 3, which is not the order of the loop.
    EXPECT_EQ(Hud()._guideSkillTitle->Text(), GameDirector::Instance()
                                                  .AbilityHandler()
                                                  .GetSkillById(skill == "Swap"      ? 1
                                                                : skill == "Shuffle" ? 2
                                                                                     : 3)
                                                  ->SkillName);
    // An armed skill makes the board refuse the next one, so each guide is closed before the loop
    // goes on.
    Press("Guide/Header/Close");
    Game().Frames(60);
  }
}

TEST_F(HudSkillsTest, APressThatTheBoardRefusesOpensNoGuideAndNoHighlight) {
  // Another skill is armed.
  Press("Skills/Swap");
  Game().Frames(60);
  Press("Skills/GainOne");
  EXPECT_FALSE(IsHighlighted("GainOne"));
  EXPECT_TRUE(IsHighlighted("Swap"));
  EXPECT_EQ(Hud()._guideSkillTitle->Text(), "Swap");
  Press("Guide/Header/Close");

  // A swipe is under way: its press comes in the same frames.
  Game().Frames(60);
  Game().Swipe(playtest::SwipeDirection::Right);
  // Nothing may settle between the swipe and this line, or the step would be over and the press
  // below would be accepted.
  ASSERT_TRUE(GameDirector::Instance().BoardController().IsStepUnderWay());
  // Id 2 is Shuffle. The action is posted directly, so the refusal has to come from what handles
  // it and not from a button that cannot be reached.
  Post(UIAction::ShowSkillGuide, {Query::Pair("id", 2), Query::Pair("fromCard", false)});
  EXPECT_FALSE(IsHighlighted("Shuffle"));
  EXPECT_FALSE(IsGuideShown());
  // Once the step has ended, the refused press must not come into effect late.
  Game().Settle();
  EXPECT_FALSE(IsArmed());
  EXPECT_FALSE(IsGuideShown());
}

TEST_F(HudSkillsTest, TheLabelCountsChargesThenShowsThePriceAndAPressWithoutCoinsOpensTheShop) {
  // The amount is a difference, so Swap ends at 2 charges whatever it had: from 0 it adds 2, from
  // 3 it takes 1 away.
  Post(BoardAction::AddCardSkill,
       {Query::Pair("skill", Skill::Swap), Query::Pair("amount", 2 - Charges(Skill::Swap))});
  // The labels follow at the next confirmed cast.
  Press("Skills/Shuffle");
  Press("Guide/Body/Confirm/OK");
  Game().Settle();
  ASSERT_EQ(Charges(Skill::Swap), 2);
  EXPECT_EQ(ButtonOf("Swap")._cost->Text(), "Free X2");
  EXPECT_EQ(ButtonOf("Swap")._amountFreeSkillText->Text(), "Free X2");

  // Read after the shuffle, so that the shuffle's own cost cannot be mistaken for a cost of the
  // swaps.
  const std::int64_t coins = GUIManager::State().UserLocalData()->Coin;
  // The first swap goes from 2 charges to 1. The second uses the last one, and the empty string
  // puts its label off until after the loop, where the price is known.
  for (const char* expected : {"Free X1", ""}) {
    Game().Frames(60);
    Press("Skills/Swap");
    Game().TapCell(0, 0);
    Game().TapCell(3, 3);
    Game().Settle();
    if (*expected) {
      EXPECT_EQ(ButtonOf("Swap")._cost->Text(), expected);
    }
  }
  EXPECT_EQ(GUIManager::State().UserLocalData()->Coin, coins) << "both swaps took a charge";
  EXPECT_EQ(Charges(Skill::Swap), 0);
  const int price = GameDirector::Instance().AbilityHandler().GetSkillById(1)->GetCost(0);
  // A price of nothing could be paid without coins, and the last part of the test would then show
  // nothing.
  EXPECT_GT(price, 0);
  EXPECT_EQ(ButtonOf("Swap")._cost->Text(), StringUtil::FormatNumber(price))
      << "the first price on the ladder";

  // The change is relative and leaves 10 coins: with 500 held it is -490. The price must be above
  // 10 for the shop to open.
  Post(UserDataAction::ChangeCoin, {Query::Pair("coin", -static_cast<int>(coins) + 10), "source=skill"});
  Game().Settle();
  Game().Frames(60);
  Press("Skills/Swap");
  EXPECT_EQ(GUIManager::State().CurrentPopup, ViewType::PopupShop);
  EXPECT_FALSE(IsArmed());
  EXPECT_FALSE(IsHighlighted("Swap"));
}

TEST_F(HudSkillsTest, ASwapThatCannotBePaidWhenItsPiecesAreTappedClosesItsGuide) {
  // Takes away all the charges there are, so that the swap has to be paid for in coins.
  Post(BoardAction::AddCardSkill,
       {Query::Pair("skill", Skill::Swap), Query::Pair("amount", -Charges(Skill::Swap))});
  // Pressed while there are still coins, since without them the press would open the shop and arm
  // nothing.
  Press("Skills/Swap");
  ASSERT_TRUE(IsGuideShown());
  // The coins are gone by the time it is paid for.
  const auto coins = static_cast<int>(GUIManager::State().UserLocalData()->Coin);
  Post(UserDataAction::ChangeCoin, {Query::Pair("coin", -coins), "source=skill"});

  // The second tap completes the choice, and paying fails only then, with the guide already open.
  Game().TapCell(0, 0);
  Game().TapCell(3, 3);
  Game().Settle();
  ASSERT_EQ(GUIManager::State().CurrentPopup, ViewType::PopupShop);
  EXPECT_FALSE(IsArmed());
  EXPECT_FALSE(IsGuideShown());
  EXPECT_FALSE(IsHighlighted("Swap"));
}

}  // namespace
}  // namespace hud_test
