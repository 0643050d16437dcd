// The level, lose, quit and shop popups: what they show, where their buttons lead, and that they keep
// touches from what lies under them.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/board_controller.h"
#include "core/game_controller.h"
#include "core/util/string_util.h"
#include "data/game_data_manager.h"
#include "engine/canvas/label.h"
#include "engine/platform/temp_folder.h"
#include "engine/store/preferences.h"
#include "menus_game.h"
#include "pack/project_content.h"
#include "playtest/level_run.h"
#include "ui/popups/info_item_widget.h"
#include "ui/popups/level_info_popup.h"
#include "ui/popups/lose_info_popup.h"
#include "ui/popups/shop_pop_up.h"

namespace menus_test {
namespace {

using Core::InfoItemWidget;
using Core::ViewType;
using playtest::Driver;
namespace StringUtil = Core::StringUtil;

// What one goal row shows.
struct Row {
  // Kept so that a later reading can be compared by address, which tells whether the same rows are
  // still in use.
  const engine::Node* Node;
  // Empty when the amount's label is hidden in the scene, whatever text it still holds.
  std::string Amount;
  bool IsTicked;
  bool IsCrossed;
};

// Reads the rows in child order, so a row's index can be matched with a goal's index. Children
// without an InfoItemWidget and rows that are not active in the scene are passed over, which is
// why a closed popup gives an empty list.
std::vector<Row> RowsOf(const Core::GoalsPopup& popup) {
  std::vector<Row> rows;
  for (const engine::Node* child : popup._infoItemHolder->Children()) {
    const InfoItemWidget* item = child->Find<InfoItemWidget>();
    if (!item || !child->IsActiveInScene()) continue;
    rows.push_back({child, item->_amount->Node().IsActiveInScene() ? item->_amount->Text() : "",
                    item->_iconCheck->IsActiveInScene(), item->_iconCross->IsActiveInScene()});
  }
  return rows;
}

class PopupsTest : public testing::Test, public MenusGame {
 protected:
  // The default argument lets the test macros build the fixture without arguments, at level 5.
  explicit PopupsTest(const Core::UserLocalData& record = playtest::ReturningPlayer(5)) : MenusGame(record) {}

  // The cast is to a reference, so a view of another type throws std::bad_cast and fails the test
  // instead of handing back null.
  static Core::LevelInfoPopup& LevelPopup() {
    return dynamic_cast<Core::LevelInfoPopup&>(ViewOf(ViewType::PopupLevelInfo));
  }
  static Core::LoseInfoPopup& LosePopup() {
    return dynamic_cast<Core::LoseInfoPopup&>(ViewOf(ViewType::PopupLoseInfo));
  }
  static Core::ShopPopUp& Shop() { return dynamic_cast<Core::ShopPopUp&>(ViewOf(ViewType::PopupShop)); }

  // The message carries a change and not a total, so the present balance is subtracted first: from
  // 20000, SetCoins(5000) posts -15000. Settling afterwards lets callers read the new balance at
  // once.
  void SetCoins(std::int64_t coins) {
    _driver.Post("user", "ChangeCoin?coin=" + std::to_string(coins - Record().Coin) + "&source=shopFree");
    Settle();
  }
  // Reaches the popup as a player would, through the settings panel of a running level, so level 5
  // is under way behind it when this returns.
  void OpenQuitPopup() {
    _driver.Play(5);
    Settle();
    Press("HUDPlay/Controls/Corner/Settings");
    Press("HUDPlay/Settings/Body/Quitlevel");
  }
};

// Expects the rows of goals not yet judged: the full amount of each, in the level's order, and
// neither mark. The size check guards the indexing below it; being an ASSERT inside a helper, it
// ends only the helper and not the calling test.
void ExpectAmountsOfGoals(const std::vector<Row>& rows, const Core::LevelDefinition& level) {
  ASSERT_EQ(rows.size(), level.Goals.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].Amount, std::to_string(level.Goals[i].Amount));
    EXPECT_FALSE(rows[i].IsTicked || rows[i].IsCrossed);
  }
}

TEST_F(PopupsTest, TheLevelPopupShowsTheLevelItsGoalsAndItsCost) {
  Press("Home/Start/Play");
  Core::LevelInfoPopup& popup = LevelPopup();
  const Core::LevelDefinition& level = *Ui().LevelDefinition();
  EXPECT_EQ(popup._title->Text(), "Level 5");
  EXPECT_EQ(popup._cost->Text(), StringUtil::FormatNumber(level.Cost));
  const std::vector<Row> rows = RowsOf(popup);
  ExpectAmountsOfGoals(rows, level);

  // Renders while it stays open keep the same rows; the close returns them.
  SetCoins(5000);
  const std::vector<Row> again = RowsOf(popup);
  // Must hold before the loop, which reads both lists with one index.
  ASSERT_EQ(again.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(again[i].Node, rows[i].Node);
  Press("PopupLevelInfo/Body/Close");
  EXPECT_EQ(Ui().CurrentView, ViewType::Home);
  EXPECT_TRUE(RowsOf(popup).empty());
  // These pointers come from the first reading and are followed after the close, so the popup has
  // to put its rows away without destroying them.
  for (const Row& row : rows) EXPECT_FALSE(row.Node->IsActiveInScene());
}

// Of the levels after the player's level 5, the one so many ahead is the only one within 60 that pays an
// extra reward.
struct ExtraReward {
  // Counted from level 5, so 51 stands for level 56.
  int Ahead;
  // Whether the popup is expected to show its extra reward line.
  bool IsOffered;
};

// GoogleTest finds this by the argument's namespace and uses it to describe the parameter in its
// output.
void PrintTo(const ExtraReward& reward, std::ostream* out) { *out << reward.Ahead << " levels ahead"; }

// Does not derive from MenusGame: the test makes the game itself, because the levels go into that
// game's data folder and have to be there before the popup opens.
class ExtraRewardLineTest : public testing::TestWithParam<ExtraReward> {
 protected:
  // Writes levels 6 to 65, named "Ahead 1" to "Ahead 60". Only the level numbered `paying` gets a
  // reward, so a wrong pick by the popup cannot pass unnoticed.
  static void WriteLevelsAhead(const std::string& folder, int paying) {
    std::map<int, Core::LevelDefinition> levels;
    // Runs past the furthest case, 52 ahead, so that there the line is missing because of the
    // distance and not for want of a level.
    for (int number = 6; number <= 5 + 60; ++number) {
      Core::LevelDefinition level =
          pack::ParseLevel("goals 1 x 2048\nmoves 9\nboard\n2 . . .\n. . . .\n. . . .\n. . . .\n");
      level.LevelName = "Ahead " + std::to_string(number - 5);
      // Set on each level, so no other one can offer a reward by default.
      level.ExtraCoinReward = number == paying ? 1500 : 0;
      levels.emplace(number, std::move(level));
    }
    pack::WriteLevelFile(folder, levels);
  }
};

TEST_P(ExtraRewardLineTest, NamesTheFirstLevelThatPaysOneWithinFiftyOneAhead) {
  MenusGame game(playtest::ReturningPlayer(5));
  // `paying` is a level number and not a distance, hence the 5 added to it.
  WriteLevelsAhead(game._driver.DataFolder(), 5 + GetParam().Ahead);
  game.Press("Home/Start/Play");
  const auto& popup = dynamic_cast<Core::LevelInfoPopup&>(MenusGame::ViewOf(ViewType::PopupLevelInfo));
  // Compares with the expected flag, so one test covers both the shown and the hidden line; it is
  // an ASSERT because the text matters only if this holds.
  ASSERT_EQ(popup._extraRewardHolder->IsActiveInScene(), GetParam().IsOffered);
  if (GetParam().IsOffered) {
    // The level is called by its LevelName and not its number, and the coins are grouped in
    // thousands.
    EXPECT_EQ(popup._extraRewardDescription->Text(),
              "Finish level Ahead " + std::to_string(GetParam().Ahead) + " to claim 1,500 coins");
  }
  game.Press("PopupLevelInfo/Body/Close");
  EXPECT_FALSE(popup._extraRewardHolder->IsActiveInScene());
}

// The nearest level, the last distance that counts and the first that no longer does: levels 6, 56
// and 57.
INSTANTIATE_TEST_SUITE_P(Horizon, ExtraRewardLineTest,
                         testing::Values(ExtraReward{1, true}, ExtraReward{51, true},
                                         ExtraReward{52, false}));

// The player stands on the last level, so the search for a reward has nothing ahead to look at.
TEST(ExtraRewardLastLevelTest, OffersNoneWhenNoLevelFollows) {
  MenusGame game(playtest::ReturningPlayer(playtest::CountLevels()));
  game.Press("Home/Start/Play");
  const auto& popup = dynamic_cast<Core::LevelInfoPopup&>(MenusGame::ViewOf(ViewType::PopupLevelInfo));
  EXPECT_FALSE(popup._extraRewardHolder->IsActiveInScene());
}

TEST_F(PopupsTest, PlayPaysTheEntryAndStartsTheLevel) {
  Press("Home/Start/Play");
  Press("PopupLevelInfo/Body/Play");
  // The returning player starts with 20000 coins, and the entry is taken once.
  EXPECT_EQ(Record().Coin, 20000 - Ui().LevelDefinition()->Cost);
  EXPECT_EQ(Ui().CurrentHUD, ViewType::HUDPlay);
  EXPECT_FALSE(LevelPopup().IsActive());
  EXPECT_TRUE(RowsOf(LevelPopup()).empty());
}

TEST_F(PopupsTest, TooFewCoinsBringTheShopAndItsBackLeadsToThePopupAgain) {
  // One coin short is the closest balance that must still be refused.
  SetCoins(Ui().LevelDefinition()->Cost - 1);
  Press("Home/Start/Play");
  Press("PopupLevelInfo/Body/Play");
  EXPECT_EQ(Ui().CurrentPopup, ViewType::PopupShop);
  EXPECT_FALSE(LevelPopup().IsActive());
  // The main HUD still showing proves that the refused press did not start the level.
  EXPECT_EQ(Ui().CurrentHUD, ViewType::HUDMain);
  Press("PopupShop/Body/Close");
  EXPECT_EQ(Ui().CurrentPopup, ViewType::PopupLevelInfo);
  ExpectAmountsOfGoals(RowsOf(LevelPopup()), *Ui().LevelDefinition());
  // Neither the refusal nor the way through the shop may cost anything.
  EXPECT_EQ(Record().Coin, Ui().LevelDefinition()->Cost - 1);
}

TEST_F(PopupsTest, ClosingTheQuitPopupGoesBackToThePausedLevel) {
  OpenQuitPopup();
  ASSERT_EQ(Ui().CurrentPopup, ViewType::PopupQuitGame);
  EXPECT_TRUE(Driver::Game()->IsPause());
  Press("PopupQuitGame/Body/Close");
  EXPECT_EQ(Ui().CurrentPopup, ViewType::None);
  EXPECT_FALSE(Driver::Game()->IsPause());
  EXPECT_EQ(Ui().CurrentHUD, ViewType::HUDPlay);
}

// Here the rows are judged against the goals of the running game, which hold what is still open,
// and not against the level's definition.
TEST_F(PopupsTest, QuittingShowsWhichGoalsWereMetAndOffersAnotherTry) {
  OpenQuitPopup();
  Press("PopupQuitGame/Body/Quit");
  ASSERT_EQ(Ui().CurrentPopup, ViewType::PopupLoseInfo);
  EXPECT_FALSE(ViewOf(ViewType::PopupQuitGame).IsActive());
  EXPECT_TRUE(Driver::Game()->IsPause());
  EXPECT_EQ(LosePopup()._cost->Text(), StringUtil::FormatNumber(Ui().LevelDefinition()->Cost));
  const std::vector<Row> rows = RowsOf(LosePopup());
  ASSERT_EQ(rows.size(), Ui().Goals.size());
  // Without this, an empty list would pass the loop with nothing checked.
  ASSERT_FALSE(rows.empty());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Amounts count down to what is left, so zero or less means met.
    const bool isMet = Ui().Goals[i].Amount <= 0;
    EXPECT_EQ(rows[i].IsTicked, isMet);
    EXPECT_EQ(rows[i].IsCrossed, !isMet);
    // A judged row shows its mark in place of the number.
    EXPECT_EQ(rows[i].Amount, "");
  }

  // Read just before the retry, so the difference below is the price of that one entry.
  const std::int64_t coins = Record().Coin;
  Press("PopupLoseInfo/Body/Play");
  EXPECT_EQ(Record().Coin, coins - Ui().LevelDefinition()->Cost);
  EXPECT_EQ(Ui().CurrentPopup, ViewType::None);
  EXPECT_FALSE(Driver::Game()->IsPause());
  // A full count of moves shows that the level began afresh instead of resuming.
  EXPECT_EQ(Driver::Board()->GetMoveLeft(), Ui().LevelDefinition()->LimitMoves);
}

TEST_F(PopupsTest, TheLosePopupMarksAMetGoalWithATickAndAnOpenOneWithACross) {
  OpenQuitPopup();
  // The first goal met, the second one short by one.
  auto& goals = const_cast<std::vector<Core::GoalDefinition>&>(Ui().Goals);
  // Checked before the resize, which would otherwise fill a shorter list with default goals.
  ASSERT_GE(goals.size(), 2u) << "the level needs two goals for this test";
  goals.resize(2);
  // Both amounts are changed before Quit is pressed, since the lose popup takes its marks from
  // them.
  goals[0].Amount = 0;
  goals[1].Amount = 1;
  Press("PopupQuitGame/Body/Quit");
  const std::vector<Row> rows = RowsOf(LosePopup());
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].IsTicked);
  EXPECT_FALSE(rows[0].IsCrossed);
  EXPECT_FALSE(rows[1].IsTicked);
  EXPECT_TRUE(rows[1].IsCrossed);

  Press("PopupLoseInfo/Body/Close");
  EXPECT_EQ(Ui().CurrentView, ViewType::Home);
  EXPECT_TRUE(RowsOf(LosePopup()).empty());
}

// Starting from zero makes the balance a plain multiple: one gift after the first round, two after
// the second.
TEST_F(PopupsTest, TheFreeClaimCanBeTakenEveryTime) {
  SetCoins(0);
  for (int claim = 1; claim <= 2; ++claim) {
    // Posted in each round, because a claim closes the shop.
    _driver.Post("ui", "ShowPopup?popup=PopupShop");
    Settle();
    Press("PopupShop/Body/Offers/FreeOffer/Free");
    EXPECT_EQ(Record().Coin, claim * Shop()._mountCoinFree);
    EXPECT_EQ(Ui().CurrentPopup, ViewType::None);
    EXPECT_EQ(Ui().CurrentView, ViewType::Home);
  }
  // The free claim must not use up the count that limits the paid one.
  EXPECT_EQ(Core::ShopPopUp::PurchaseCount(), 0);
}

TEST(ShopPaidClaimTest, IsOfferedOnceOnADeviceAndShowsNoMoneyPrice) {
  // Declared before both games and so destroyed after them; the second game finds what the first
  // one stored here.
  engine::TempFolder folder;
  scene::GameOptions options;
  options.App.WritableFolder = folder.Path();
  // Looks the popup up at each call, since the second game has a popup of its own and a kept
  // pointer would outlive the first.
  const auto shop = [] { return &dynamic_cast<Core::ShopPopUp&>(MenusGame::ViewOf(ViewType::PopupShop)); };
  std::int64_t coins = 0;
  {
    // Lives in a block of its own, so that it is gone before the second game opens the same
    // folder.
    MenusGame game(playtest::ReturningPlayer(5), options);
    game._driver.Post("ui", "ShowPopup?popup=PopupShop");
    game.Settle();
    ASSERT_TRUE(shop()->_holderButtonNotFree->IsActiveInScene());
    EXPECT_TRUE(game.Buttons().contains("PopupShop/Body/Offers/ClaimOffer/Claim"));
    // No store is connected, so the claim names no price in money.
    const std::string label = shop()->_costPayNotFreeText->Text();
    EXPECT_FALSE(std::ranges::any_of(label, [](char c) {
      return std::isdigit(static_cast<unsigned char>(c));
    })) << label;
    for (const char* currency : {"$", "€", "£", "¥"}) EXPECT_EQ(label.find(currency), std::string::npos);

    coins = MenusGame::Record().Coin;
    game.Press("PopupShop/Body/Offers/ClaimOffer/Claim");
    EXPECT_EQ(MenusGame::Record().Coin, coins + shop()->_mountCoinNotFree);
    EXPECT_EQ(Core::ShopPopUp::PurchaseCount(), 1);
    EXPECT_EQ(MenusGame::Ui().CurrentPopup, ViewType::None);
    coins = MenusGame::Record().Coin;

    game._driver.Post("ui", "ShowPopup?popup=PopupShop");
    game.Settle();
    EXPECT_FALSE(shop()->_holderButtonNotFree->IsActiveInScene());
    EXPECT_FALSE(game.Buttons().contains("PopupShop/Body/Offers/ClaimOffer/Claim"));
  }
  // After a restart, the stored count still keeps it back.
  MenusGame game(std::nullopt, options);
  // An unchanged balance shows that the second game, given no record, loaded the stored one.
  EXPECT_EQ(MenusGame::Record().Coin, coins);
  EXPECT_EQ(Core::ShopPopUp::PurchaseCount(), 1);
  game._driver.Post("ui", "ShowPopup?popup=PopupShop");
  game.Settle();
  EXPECT_FALSE(shop()->_holderButtonNotFree->IsActiveInScene());
  // Tells a shop that holds the claim back from a shop that never opened.
  EXPECT_TRUE(shop()->IsActive());
}

TEST_F(PopupsTest, ThePaidClaimIsNeverShownWhenTheShopDoesNotOfferIt) {
  // Set before the shop is shown, so that its opening already follows the setting.
  Shop()._modePayForCoin = false;
  _driver.Post("ui", "ShowPopup?popup=PopupShop");
  Settle();
  EXPECT_FALSE(Shop()._holderButtonNotFree->IsActiveInScene());
  EXPECT_TRUE(Buttons().contains("PopupShop/Body/Offers/FreeOffer/Free"));
}

// A shop that opens in the middle of a level, for want of coins, leaves the level running under it.
TEST_F(PopupsTest, APopupKeepsSwipesAndTapsFromTheLevelUnderIt) {
  _driver.Play(5);
  Settle();
  SetCoins(0);
  Press("HUDPlay/Controls/Skills/Shuffle");
  ASSERT_EQ(Ui().CurrentPopup, ViewType::PopupShop);
  // In a paused level, swipes might fail for that reason alone, and the test would say nothing
  // about the popup.
  ASSERT_FALSE(Driver::Game()->IsPause());
  const int movesLeft = Driver::Board()->GetMoveLeft();

  for (const auto direction : {playtest::SwipeDirection::Left, playtest::SwipeDirection::Down}) {
    _driver.Swipe(direction);
    Settle();
  }
  EXPECT_EQ(Driver::Board()->GetMoveLeft(), movesLeft);
  // Nothing of the level's HUD may be reachable, so each button found has to belong to the shop.
  for (const std::string& button : Buttons()) EXPECT_TRUE(button.starts_with("PopupShop/")) << button;

  // Once it is closed, the board takes swipes again.
  Press("PopupShop/Body/Close");
  // A swipe may leave a board unchanged and cost no move, so all four directions are tried and one
  // that counts is enough.
  for (const auto direction : {playtest::SwipeDirection::Left, playtest::SwipeDirection::Right,
                               playtest::SwipeDirection::Up, playtest::SwipeDirection::Down}) {
    _driver.Swipe(direction);
    Settle();
  }
  EXPECT_LT(Driver::Board()->GetMoveLeft(), movesLeft);
}

}  // namespace
}  // namespace menus_test
