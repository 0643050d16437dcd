// The count of a won level: leftover moves and unused charges into coins, the skip, and the win screen's
// grant.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>

#include "board/board_controller.h"
#include "core/events/query.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/util/string_util.h"
#include "engine/canvas/placement.h"
#include "engine/render/drawable.h"
#include "hud_game.h"
#include "ui/gui_manager.h"
#include "ui/win/reward_item.h"
#include "ui/win/win_view.h"

namespace hud_test {
namespace {

using namespace Core;

// The first swipe to the left makes the 4 that wins, so the moves left are the limit less one.
constexpr const char* OneSwipeFromWinning = "2 2 . . / . . . . / . . . . / . . . .";

int ChargeCoins() {
  const std::map<Skill, int> perCharge{{Skill::Swap, 100}, {Skill::Shuffle, 50}, {Skill::GainOne, 100}};
  int coins = 0;
  for (const auto& [skill, each] : perCharge) coins += HudGame::Charges(skill) * each;
  return coins;
}

WinView& Win() {
  return Require(dynamic_cast<WinView*>(GameDirector::Instance().GUIManager().FindView(ViewType::Win)),
                 "the win screen");
}

std::string Settings(int moves) { return "goals 1 x 4; reward 250; moves " + std::to_string(moves); }

struct Count {
  int Limit;
  // All the moves left are worth this, rounded half to even.
  int Total;
  int SwapCharges;
};

void PrintTo(const Count& count, std::ostream* out) {
  *out << count.Limit - 1 << " of " << count.Limit << " with " << count.SwapCharges << " charges";
}

// The numbers that a counter read in turn, and its texts that were no well-formed number.
struct Readings {
  std::vector<std::int64_t> Numbers;
  std::vector<std::string> Malformed;

  void Read(const std::string& text) {
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), [](char c) { return c != ','; });
    const bool isNumber =
        !digits.empty() && std::ranges::all_of(digits, [](char c) { return std::isdigit(c); });
    const std::int64_t number = isNumber ? std::stoll(digits) : -1;
    if (!isNumber || StringUtil::FormatNumber(number) != text) {
      if (Malformed.empty() || Malformed.back() != text) Malformed.push_back(text);
    } else if (Numbers.empty() || Numbers.back() != number) {
      Numbers.push_back(number);
    }
  }
};

class HudWinCountTest : public HudGame, public testing::WithParamInterface<Count> {
 protected:
  // From a card of a full combo bar, as a player takes one.
  void CollectSwapCharge() {
    Post(UIAction::ComboPointChange, {"point=1"});
    Game().Settle();
    Post(UIAction::SetComboCard,
         {Query::Pair("skillId1", 1), Query::Pair("skillId2", 1), Query::Pair("skillId3", 1)});
    Press("Cards/Hand/Card1");
  }
};

TEST_P(HudWinCountTest, TheWinScreenShowsWhatTheWinPaysAndItsBalanceCountsUpToIt) {
  const Count& count = GetParam();
  ASSERT_EQ(GamePlayHUD::RewardFactor(), 300);
  Play(OneSwipeFromWinning, Settings(count.Limit));
  for (int charge = 0; charge < count.SwapCharges; ++charge) CollectSwapCharge();
  if (count.SwapCharges > 0) {
    ASSERT_EQ(Hud()._btnSwap->_cost->Text(), "Free X" + std::to_string(count.SwapCharges));
  }
  const int chargeCoins = ChargeCoins();
  const std::int64_t start = GUIManager::State().UserLocalData()->Coin;

  // The HUD's balance when the count ends and its grants come, and the win screen's from its first frame.
  std::string hudAtTheGrants;
  Readings winBalance;
  std::vector<std::string> swapLabels;
  Game().Swipe(playtest::SwipeDirection::Left);
  Game().Settle(playtest::Driver::SettleLimitSeconds, [&] {
    if (Grants("rewardOnMove").empty()) hudAtTheGrants = Hud()._currentCoin->Text();
    if (Win().IsActive()) winBalance.Read(Win()._iconCoinText->Text());
    const std::string& swap = Hud()._btnSwap->_cost->Text();
    if (swapLabels.empty() || swapLabels.back() != swap) swapLabels.push_back(swap);
  });
  ASSERT_EQ(GUIManager::State().CurrentPopup, ViewType::Win);

  const std::vector<Grant> moveGrants = Grants("rewardOnMove");
  ASSERT_EQ(moveGrants.size(), 1u);
  EXPECT_EQ(moveGrants[0].Coins, count.Total) << "no coin of the moves is lost to rounding";
  const std::vector<Grant> chargeGrants = Grants("rewardOnSkillInventory");
  ASSERT_EQ(chargeGrants.size(), 1u);
  EXPECT_EQ(chargeGrants[0].Coins, chargeCoins);
  const std::vector<Grant> levelGrants = Grants("levelReward");
  ASSERT_EQ(levelGrants.size(), 1u);
  EXPECT_EQ(levelGrants[0].Coins, 250);

  if (count.Total > 0) {
    EXPECT_EQ(hudAtTheGrants, StringUtil::FormatNumber(start + count.Total + chargeCoins))
        << "the count adds up to what it grants";
  }
  EXPECT_EQ(Hud()._coinWinAmount->Text(), StringUtil::FormatNumber(count.Total + chargeCoins));
  EXPECT_EQ(Hud()._moveCount->Text(), "0");
  EXPECT_EQ(Win()._rewardItem->_amount->Text(), StringUtil::FormatNumber(count.Total + chargeCoins + 250))
      << "the screen shows all that the win pays";
  const std::int64_t end = GUIManager::State().UserLocalData()->Coin;
  EXPECT_EQ(end, start + count.Total + chargeCoins + 250);

  EXPECT_EQ(winBalance.Malformed, std::vector<std::string>{});
  ASSERT_FALSE(winBalance.Numbers.empty());
  EXPECT_EQ(winBalance.Numbers.front(), start + count.Total + chargeCoins) << "it takes over from the HUD's";
  EXPECT_EQ(winBalance.Numbers.back(), end);
  EXPECT_TRUE(std::ranges::is_sorted(winBalance.Numbers)) << testing::PrintToString(winBalance.Numbers);

  EXPECT_FALSE(Hud()._btnSwap->IsFree()) << "the charges are cashed";
  EXPECT_EQ(std::ranges::count(swapLabels, "Free X0"), 0) << testing::PrintToString(swapLabels);
  EXPECT_EQ(swapLabels.back().find("Free"), std::string::npos) << swapLabels.back();
}

INSTANTIATE_TEST_SUITE_P(Limits, HudWinCountTest,
                         testing::Values(Count{22, 286, 0},  // 286.4; 21 moves of 13 would pay 273
                                         Count{8, 262, 1},   // 262.5 goes down to the even neighbour
                                         Count{24, 288, 2},  // 287.5 goes up to it
                                         Count{1, 0, 1}));   // nothing left to count

class HudWinSkipTest : public HudGame {};

TEST_F(HudWinSkipTest, ATapEndsTheCountOnceWithEveryMoveGranted) {
  Play(OneSwipeFromWinning, Settings(30));
  Game().Swipe(playtest::SwipeDirection::Left);
  for (int frame = 0; frame < 600 && !Hud().IsShowWinCalculatingAnim(); ++frame) Game().Frames(1);
  ASSERT_TRUE(Hud().IsShowWinCalculatingAnim());
  // Some moves are counted, some tails and coins are in the air.
  Game().Frames(90);
  EXPECT_TRUE(Hud()._coinWinAnim->IsIn("Counting")) << "the box of the counted coins is up";
  ASSERT_TRUE(Grants("rewardOnMove").empty());

  Game().Tap(Game().CellCenter(2, 2));
  Game().Frames(2);
  EXPECT_FALSE(Hud().IsShowWinCalculatingAnim());
  EXPECT_TRUE(Hud()._coinWinAnim->IsIn("Away"));
  const std::vector<Grant> moveGrants = Grants("rewardOnMove");
  ASSERT_EQ(moveGrants.size(), 1u);
  // 29 moves of 30 are worth 290 coins, 10 each.
  EXPECT_EQ(moveGrants[0].Coins, 290);
  EXPECT_EQ(Hud()._moveCount->Text(), "0");

  // A tap once the count is over changes nothing.
  Game().Tap(Game().CellCenter(2, 2));
  Game().Settle();
  EXPECT_EQ(Grants("rewardOnMove").size(), 1u);
  EXPECT_EQ(Grants("rewardOnSkillInventory").size(), 1u);
  EXPECT_EQ(std::ranges::count_if(Posted(UIAction::ShowPopup),
                                  [](const std::string& query) { return query.ends_with("popup=Win"); }),
            1);
  EXPECT_EQ(GUIManager::State().CurrentPopup, ViewType::Win);
}

// The HUD's parts that are drawn and seen over the nearest picture of the win screen.
std::vector<std::string> HudPartsOverTheWinScreen() {
  const Node& win = Win().Node();
  const Node& hud = HudGame::Hud().Node();
  std::optional<Depth> winDepth;
  std::vector<std::pair<Depth, std::string>> hudParts;
  VisitPlacedNodes([&](const Node& node, const Placement& placement) {
    const auto* drawable = node.Find<Drawable>();
    if (!drawable || placement.Alpha <= 0) return true;
    const Depth depth = placement.DepthOf(drawable->SortingOrder);
    if (node.IsUnder(win)) winDepth = std::max(winDepth.value_or(depth), depth);
    if (node.IsUnder(hud)) hudParts.emplace_back(depth, node.Name());
    return true;
  });
  std::vector<std::string> over;
  for (const auto& [depth, name] : hudParts)
    if (winDepth && depth > *winDepth) over.push_back(name);
  return over;
}

TEST_F(HudWinSkipTest, SettingsOpenedAsTheWinningSwipeResolvesGiveWayToTheCountAndItsSkip) {
  Play(OneSwipeFromWinning, Settings(30));
  Game().Swipe(playtest::SwipeDirection::Left);
  // The pieces are still sliding together.
  ASSERT_FALSE(GameDirector::Instance().BoardController().IsWaitingWin());
  Game().Press("HUDPlay/Controls/Corner/Settings");
  ASSERT_TRUE(Hud()._anim->IsIn("Open")) << "the gear takes the press before the pieces meet";
  for (int frame = 0; frame < 600 && !Hud().IsShowWinCalculatingAnim(); ++frame) Game().Frames(1);
  ASSERT_TRUE(Hud().IsShowWinCalculatingAnim());
  Game().Frames(30);

  Game().Tap(Game().CellCenter(2, 2));
  Game().Frames(2);
  EXPECT_FALSE(Hud().IsShowWinCalculatingAnim()) << "the first tap skips the count";
  Game().Settle();
  ASSERT_EQ(GUIManager::State().CurrentPopup, ViewType::Win);
  EXPECT_EQ(HudPartsOverTheWinScreen(), std::vector<std::string>{});
}

TEST_F(HudWinSkipTest, AQuitPressedWhileTheWinIsOnItsWayIsIgnored) {
  Play(OneSwipeFromWinning, Settings(30));
  Press("HUDPlay/Controls/Corner/Settings");
  // The last goal has been met while the settings stood open, and its piece is still in the air.
  GameDirector::Instance().BoardController().SetIsWaitingWin(true);

  Press("HUDPlay/Settings/Body/Quitlevel");
  EXPECT_EQ(GUIManager::State().CurrentPopup, ViewType::None);
  EXPECT_FALSE(GameDirector::Instance().GameController().IsPause());
}

TEST_F(HudWinSkipTest, ChargesThatOutlastTheMovesStopWhenTheWinScreenOpens) {
  Play(OneSwipeFromWinning, Settings(2));
  Post(BoardAction::AddCardSkill, {Query::Pair("skill", Skill::Swap), Query::Pair("amount", 16)});
  Game().Swipe(playtest::SwipeDirection::Left);
  for (int frame = 0; frame < 900 && Grants("rewardOnSkillInventory").empty(); ++frame) Game().Frames(1);
  ASSERT_EQ(Grants("rewardOnSkillInventory").size(), 1u);
  ASSERT_EQ(GUIManager::State().CurrentPopup, ViewType::Win);

  // The grants hold every charge already, so no more coins land on the balance.
  Game().Frames(30);
  EXPECT_EQ(Hud()._currentCoin->Text(), StringUtil::FormatNumber(GUIManager::State().UserLocalData()->Coin));
}

}  // namespace
}  // namespace hud_test
