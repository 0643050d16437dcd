/*
 * Buys level entries, skills and store items, partly by calling PurchaseManager directly and
 * partly by sending PurchaseActionEvent over the director's event bus, then checks callbacks,
 * coins and the shop popup. The fixture's callbacks add to one shared Outcome, and TakeOutcome
 * zeroes it, so a check covers the calls since the last one. Expected coins are worked out from a
 * balance that the test has set or read beforehand.
 */
#include "board/purchase_manager.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "started_game.h"
#include "ui/gui_manager.h"

namespace board_test {
namespace {

using namespace Core;
using testing::SizeIs;

constexpr int SwapId = 1;

struct Outcome {
  int Successes = 0;
  int Failures = 0;

  bool operator==(const Outcome&) const = default;
};

class Purchases : public StartedGame {
 protected:
  // Both callbacks capture this, so they must run before the test object is destroyed.
  PurchaseManager::Callback CountSuccess() {
    return [this] { ++_outcome.Successes; };
  }
  PurchaseManager::Callback CountFailure() {
    return [this] { ++_outcome.Failures; };
  }
  Outcome TakeOutcome() { return std::exchange(_outcome, {}); }
  static bool IsShopOpen() { return GUIManager::State().CurrentPopup == ViewType::PopupShop; }
  static void CloseShop() { Post(UIAction::ClosePopup); }

  Outcome _outcome;
};

TEST_F(Purchases, TheEntryToALevelIsPaidWhenTheCoinsSuffice) {
  Post(UserDataAction::ChangeLevel, {Query::Pair("level", 4)});
  const int cost = GameDataManager::LoadLevelDefinition(4)->Cost;
  // With a free level, cost - 1 would be negative and 0 coins would suffice, so the failing cases
  // would mean nothing.
  ASSERT_GT(cost, 0);
  const struct {
    std::int64_t Coins;
    bool Pays;
  } cases[] = {{cost + 5, true}, {cost, true}, {cost - 1, false}, {0, false}};
  for (const auto& [coins, pays] : cases) {
    SetCoins(coins);
    bool recordPaidFirst = false;
    // The callback reads the record while it runs, which proves that the coins went before success
    // was reported. It takes the place of CountSuccess, hence 0 successes in the outcome even when
    // the level is paid.
    PurchaseManager::ProcessLevelPurchase([&, coins] { recordPaidFirst = Record().Coin == coins - cost; },
                                          CountFailure());
    EXPECT_EQ(recordPaidFirst, pays) << coins;
    EXPECT_EQ(TakeOutcome(), (Outcome{0, pays ? 0 : 1})) << coins;
    EXPECT_EQ(Record().Coin, pays ? coins - cost : coins) << coins;
    EXPECT_EQ(IsShopOpen(), !pays) << coins;
    // A shop left open by cost - 1 would let the case of 0 coins pass without opening it.
    CloseShop();
  }
}

TEST_F(Purchases, ASkillClimbsItsPriceLadderAndStaysOnItsLastStep) {
  const SkillDefinition& swap = *GameDataManager::GetSkillDefinitionById(SwapId);
  const std::vector<int> ladder = GameDataManager::GetSkillCostByTemplate(swap.CostTemplate);
  ASSERT_THAT(ladder, SizeIs(testing::Gt(1)));
  // Two purchases go past the end: a ladder of 3 steps gives 5, and buy counts 3 and 4 both pay
  // ladder[2].
  const int purchases = static_cast<int>(ladder.size()) + 2;
  std::int64_t coins = Record().Coin;
  for (int buyCount = 0; buyCount < purchases; ++buyCount) {
    PurchaseManager::ProcessSkillPurchase(SwapId, buyCount, CountSuccess(), CountFailure());
    coins -= ladder[std::min<std::size_t>(buyCount, ladder.size() - 1)];
    EXPECT_EQ(Record().Coin, coins) << buyCount;
  }
  EXPECT_EQ(TakeOutcome(), (Outcome{purchases, 0}));
}

TEST_F(Purchases, TooFewCoinsOpenTheShopAndTakeNothing) {
  const int price = GameDataManager::GetSkillDefinitionById(SwapId)->GetCost(0);
  SetCoins(price - 1);
  PurchaseManager::ProcessSkillPurchase(SwapId, 0, CountSuccess(), CountFailure());
  // Without a failure callback nothing is called, and nothing breaks.
  PurchaseManager::ProcessSkillPurchase(SwapId, 0, CountSuccess());
  EXPECT_EQ(TakeOutcome(), (Outcome{0, 1}));
  EXPECT_EQ(Record().Coin, price - 1);
  EXPECT_TRUE(IsShopOpen());
  // Every failing check asks for the shop again; the GUI shows it once.
  EXPECT_THAT(TakePosted(UIAction::ShowPopup), SizeIs(2));

  // The coins are still price - 1, so these two calls check both sides of the limit. Only the
  // failing one asks for the shop.
  EXPECT_FALSE(PurchaseManager::IsSufficientCoin(price));
  EXPECT_TRUE(PurchaseManager::IsSufficientCoin(price - 1));
  EXPECT_THAT(TakePosted(UIAction::ShowPopup), SizeIs(1));
}

TEST_F(Purchases, WhatDoesNotExistCannotBeBought) {
  Post(UserDataAction::ChangeLevel, {Query::Pair("level", 4)});
  const std::int64_t coins = Record().Coin;
  PurchaseManager::ProcessSkillPurchase(999, 0, CountSuccess(), CountFailure());
  GameDirector::Events().HandleEvent(PurchaseActionEvent(
      Query::Create(PurchaseAction::Level, {Query::Pair("level", 99999)}), CountSuccess(), CountFailure()));
  EXPECT_EQ(TakeOutcome(), (Outcome{0, 2}));
  EXPECT_EQ(Record().Coin, coins);
  EXPECT_FALSE(IsShopOpen());
}

TEST_F(Purchases, AStoreItemAnswersNothingAndNoVirtualItemHasAPrice) {
  // One total covers both actions, because a store item calls neither callback here.
  for (const PurchaseAction action : {PurchaseAction::IAPItem, PurchaseAction::VirtualItem})
    GameDirector::Events().HandleEvent(PurchaseActionEvent(Query::Create(action, {Query::Pair("id", "gems")}),
                                                           CountSuccess(), CountFailure()));
  // No virtual item has a price, so buying one fails.
  EXPECT_EQ(TakeOutcome(), (Outcome{0, 1}));
}

}  // namespace
}  // namespace board_test
