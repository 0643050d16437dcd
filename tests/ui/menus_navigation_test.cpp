// How UI actions change what is shown, and the way back through what was shown before.
#include <gtest/gtest.h>

#include "core/game_controller.h"
#include "core/game_director.h"
#include "engine/canvas/group.h"
#include "menus_game.h"
#include "ui/game_background_handler.h"
#include "ui/gui_manager.h"
#include "ui/view.h"

namespace menus_test {
namespace {

using Core::GameState;
using Core::UIAction;
using Core::ViewType;
using playtest::Driver;

class NavigationTest : public testing::Test, public MenusGame {
 protected:
  // Posts the query straight to the UI bus, which reaches actions that no button offers at that
  // moment, and settles before the test looks at the result.
  void PostUi(const std::string& query) {
    _driver.Post("ui", query);
    Settle();
  }
};

TEST_F(NavigationTest, HomeShowsTheTabBarAndTheHomePage) {
  EXPECT_EQ(Core::GameDirector::Instance().GameState(), GameState::Home);
  EXPECT_EQ(Ui().CurrentHUD, ViewType::HUDMain);
  EXPECT_EQ(Ui().CurrentView, ViewType::Home);
  EXPECT_EQ(Ui().CurrentPopup, ViewType::None);
  EXPECT_TRUE(IsPagerShown());
  EXPECT_TRUE(ViewOf(ViewType::HUDMain).IsActive());
  EXPECT_EQ(PageInFront(), ViewType::Home);
}

// The start page and the four presses leave the history Home, Map, Setting, Home, PopupLevelInfo.
// The first Back drops the popup and shows the later Home, the next ones Setting, Map and the
// first Home, and a fifth empties it.
TEST_F(NavigationTest, BackRetracesThePagesAndPopupsShown) {
  Press("HUDMain/Tabs/Map");
  Press("HUDMain/Tabs/Settings");
  Press("HUDMain/Tabs/Home");
  Press("Home/Start/Play");
  ASSERT_EQ(Ui().CurrentPopup, ViewType::PopupLevelInfo);
  // The page stays in sight under the popup, but is no longer current.
  EXPECT_EQ(Ui().CurrentView, ViewType::None);
  // The pager stays up although CurrentView is None, so the two have to be checked apart.
  EXPECT_TRUE(IsPagerShown());

  const ViewType expected[] = {ViewType::Home, ViewType::Setting, ViewType::Map};
  for (const ViewType page : expected) {
    PostUi("Back?");
    EXPECT_EQ(Ui().CurrentView, page);
    EXPECT_EQ(Ui().CurrentPopup, ViewType::None);
    EXPECT_FALSE(ViewOf(ViewType::PopupLevelInfo).IsActive());
    EXPECT_EQ(PageInFront(), page);
  }
  PostUi("Back?");
  EXPECT_EQ(Ui().CurrentView, ViewType::Home);
  // The last entry goes, and nothing is left to show in its place.
  PostUi("Back?");
  EXPECT_EQ(Ui().CurrentView, ViewType::None);
  EXPECT_FALSE(IsPagerShown());
}

TEST_F(NavigationTest, ShowingTheCurrentOrAnUnknownViewChangesNothing) {
  Press("Home/Start/Play");
  // The first query repeats the popup that is up, and the other three carry names that match no
  // view; the lower-case popupshop shows that a name's case counts.
  for (const char* query : {"ShowPopup?popup=PopupLevelInfo", "ShowPopup?popup=NoSuchPopup",
                            "ShowPopup?popup=popupshop", "ShowView?currentView=Nowhere"}) {
    PostUi(query);
    EXPECT_EQ(Ui().CurrentPopup, ViewType::PopupLevelInfo) << query;
    EXPECT_EQ(Ui().CurrentView, ViewType::None) << query;
  }
  // Had the first of those been pushed, one Back would leave the popup standing.
  PostUi("Back?");
  EXPECT_EQ(Ui().CurrentPopup, ViewType::None);
  EXPECT_EQ(Ui().CurrentView, ViewType::Home);
}

// Closing differs from Back: it drops the whole history, so the Home page under the popup goes
// with it and the pager is hidden too.
TEST_F(NavigationTest, ClosePopupHidesThePopupAndEverythingShownBefore) {
  Press("HUDMain/Tabs/Map");
  Press("HUDMain/Tabs/Home");
  Press("Home/Start/Play");
  PostUi("ClosePopup?");
  EXPECT_EQ(Ui().CurrentPopup, ViewType::None);
  EXPECT_FALSE(ViewOf(ViewType::PopupLevelInfo).IsActive());
  EXPECT_FALSE(IsPagerShown());
  // Nothing is left to go back to.
  PostUi("Back?");
  EXPECT_EQ(Ui().CurrentView, ViewType::None);
  EXPECT_FALSE(IsPagerShown());
}

TEST_F(NavigationTest, AnotherHudReplacesTheCurrentOneOutsideTheHistory) {
  PostUi("ShowHUD?hud=HUDPlay");
  EXPECT_EQ(Ui().CurrentHUD, ViewType::HUDPlay);
  EXPECT_FALSE(ViewOf(ViewType::HUDMain).IsActive());
  EXPECT_TRUE(ViewOf(ViewType::HUDPlay).IsActive());
  // The tab bar has to be back before one of its tabs can be pressed. Had either ShowHUD been
  // pushed on the history, the one Back below would not lead from Map to Home.
  PostUi("ShowHUD?hud=HUDMain");
  Press("HUDMain/Tabs/Map");
  // The way back knows only the pages.
  PostUi("Back?");
  EXPECT_EQ(Ui().CurrentView, ViewType::Home);
  EXPECT_EQ(Ui().CurrentHUD, ViewType::HUDMain);
}

// Store has no view to show, yet the state still moves to it and the pager makes way, since Store
// is not one of its pages.
TEST_F(NavigationTest, AViewWithoutATemplateStillBecomesCurrent) {
  PostUi("ShowView?currentView=Store");
  EXPECT_EQ(Ui().CurrentView, ViewType::Store);
  EXPECT_FALSE(IsPagerShown());
}

TEST_F(NavigationTest, BackWithNothingToGoBackToOnlyUnpauses) {
  _driver.Play(5);
  Settle();
  Core::GameController& game = *Driver::Game();
  // Pausing the game directly opens no popup, so the history stays empty and unpausing is all that
  // Back can do here.
  game.PauseGame();
  PostUi("Back?");
  EXPECT_FALSE(game.IsPause());
  EXPECT_EQ(Ui().CurrentHUD, ViewType::HUDPlay);
  EXPECT_EQ(Ui().CurrentView, ViewType::None);
  EXPECT_EQ(Ui().CurrentPopup, ViewType::None);
}

TEST_F(NavigationTest, PlayHidesEverythingShownAndBringsTheLevelsHud) {
  Press("HUDMain/Tabs/Map");
  Press("HUDMain/Tabs/Home");
  Press("Home/Start/Play");
  // Goes through the driver rather than the fixture's Press, which would settle first and so miss
  // the level's first frame.
  _driver.Press("PopupLevelInfo/Body/Play");
  EXPECT_EQ(ViewOf(ViewType::HUDMain).CanvasGroup().Alpha, 0) << "the level's first frame shows no tab bar";
  Settle();
  EXPECT_EQ(Core::GameDirector::Instance().GameState(), GameState::Playing);
  EXPECT_EQ(Ui().CurrentHUD, ViewType::HUDPlay);
  EXPECT_FALSE(IsPagerShown());
  EXPECT_FALSE(ViewOf(ViewType::PopupLevelInfo).IsActive());
  EXPECT_FALSE(ViewOf(ViewType::HUDMain).IsActive());
  EXPECT_TRUE(ViewOf(ViewType::HUDPlay).IsActive());
  // The level's start fills the UI state from its definition, so the expected moves and reward are
  // read from there and hold when the level's data changes.
  EXPECT_EQ(Ui().MoveLeft, Ui().LevelDefinition()->LimitMoves);
  EXPECT_EQ(Ui().RewardCoin, Ui().LevelDefinition()->CoinReward);
  EXPECT_EQ(Ui().MaxTargetObjIndex, Core::GameConst::DefaultMaxTargetIndex);

  // The history went with the level's start: a Back leaves the level alone.
  PostUi("Back?");
  EXPECT_EQ(Ui().CurrentHUD, ViewType::HUDPlay);
  EXPECT_FALSE(IsPagerShown());
}

// One action has to undo both layers: the popup named by fromView and the level's HUD under it,
// and it puts the Home page back on the pager.
TEST_F(NavigationTest, BackToHomeLeavesALevelForTheHomePage) {
  _driver.Play(5);
  Settle();
  PostUi("ShowPopup?popup=PopupLoseInfo");
  PostUi("BackToHome?fromView=PopupLoseInfo");
  EXPECT_EQ(Core::GameDirector::Instance().GameState(), GameState::Home);
  EXPECT_EQ(Ui().CurrentPopup, ViewType::None);
  EXPECT_EQ(Ui().CurrentView, ViewType::Home);
  EXPECT_EQ(Ui().CurrentHUD, ViewType::HUDMain);
  EXPECT_FALSE(ViewOf(ViewType::PopupLoseInfo).IsActive());
  EXPECT_FALSE(ViewOf(ViewType::HUDPlay).IsActive());
  EXPECT_TRUE(IsPagerShown());
  EXPECT_EQ(PageInFront(), ViewType::Home);
}

TEST_F(NavigationTest, LoadingAddsUpToAHundredPercent) {
  _driver.Play(5);
  Settle();
  // The level's start forgot the progress of start-up.
  ASSERT_FALSE(Ui().LoadingData);
  // Each pair is the percent reported and the total expected after it. Reports add up: 1, then 1 +
  // 31 = 32, then 32 + 40 = 72. 72 + 100 would be 172 and stops at 100, and a further 5 leaves it
  // there.
  const std::pair<int, float> steps[] = {{1, 1}, {31, 32}, {40, 72}, {100, 100}, {5, 100}};
  for (const auto& [percent, total] : steps) {
    PostUi("Loading?percent=" + std::to_string(percent) + "&message=Tides");
    ASSERT_TRUE(Ui().LoadingData);
    EXPECT_FLOAT_EQ(Ui().LoadingData->ProgressValue, total) << percent;
    EXPECT_EQ(Ui().LoadingData->ProgressMessage, "Tides");
  }
  // The panel finished with start-up, and does not come back for a late report.
  EXPECT_FALSE(Driver::Gui()->_loading->IsActive());
  EXPECT_EQ(Driver::Gui()->_loading->CanvasGroup().Alpha, 0);
}

TEST_F(NavigationTest, AQueryWithoutItsKeyStopsOnlyThatAction) {
  // The key should be currentView, so this action finds no page and Home stays. The well-formed
  // query after it shows that the bus still delivers to the same handler.
  PostUi("ShowView?page=Map");
  EXPECT_EQ(Ui().CurrentView, ViewType::Home);
  PostUi("ShowView?currentView=Map");
  EXPECT_EQ(Ui().CurrentView, ViewType::Map);
}

TEST_F(NavigationTest, HighlightFadesTheShadeBehindThePieces) {
  _driver.Play(5);
  Settle();
  // The reference stays good through both posts because the overlay is faded, not replaced. The
  // two queries also differ in case, True against false, and each has its effect.
  const engine::Group& overlay = *Driver::Gui()->_backgroundHandler->_overlay;
  EXPECT_EQ(overlay.Alpha, 0);
  PostUi("Highlight?isOn=True");
  EXPECT_EQ(overlay.Alpha, 1);
  PostUi("Highlight?isOn=false");
  EXPECT_EQ(overlay.Alpha, 0);
}

// The stored LevelIndex before a win, and the popup, view and HUD that should be current once the
// win has been continued.
struct WinContinueCase {
  int LevelIndexBefore;
  ViewType Popup;
  ViewType View;
  ViewType Hud;
};

class WinContinueTest : public testing::TestWithParam<WinContinueCase> {};

// Up to the twentieth level a win offers the next one at once; after it the player goes home.
TEST_P(WinContinueTest, LeadsOnOrHome) {
  // CurrentLevel is 4 in each case and becomes 5, while LevelIndex varies by itself. That shows
  // which of the two numbers decides between the next level and home.
  Core::UserLocalData record = playtest::ReturningPlayer(4);
  record.LevelIndex = GetParam().LevelIndexBefore;
  MenusGame game(record);
  game._driver.Play(4);
  game._driver.Settle();
  game._driver.Post("ui", "WinContinue?");
  game._driver.Settle();
  EXPECT_EQ(MenusGame::Record().CurrentLevel, 5);
  EXPECT_EQ(MenusGame::Record().LevelIndex, GetParam().LevelIndexBefore + 1);
  EXPECT_EQ(MenusGame::Ui().CurrentPopup, GetParam().Popup);
  EXPECT_EQ(MenusGame::Ui().CurrentView, GetParam().View);
  EXPECT_EQ(MenusGame::Ui().CurrentHUD, GetParam().Hud);
}

// Index 19 becomes 20 and still offers the next level over the play HUD; 20 becomes 21 and leads
// home. These two hold the boundary from both sides, and 4 stands for the range below it.
INSTANTIATE_TEST_SUITE_P(
    ByLevelIndex, WinContinueTest,
    testing::Values(WinContinueCase{4, ViewType::PopupLevelInfo, ViewType::None, ViewType::HUDPlay},
                    WinContinueCase{19, ViewType::PopupLevelInfo, ViewType::None, ViewType::HUDPlay},
                    WinContinueCase{20, ViewType::None, ViewType::Home, ViewType::HUDMain}));

TEST(WinContinueWithATutorialTest, WaitsForTheTutorial) {
  // A new player, in the first tutorial's level.
  MenusGame game(Core::UserLocalData{});
  // Taken from the running game before the post, so the comparison does not depend on which level
  // a new player starts in.
  const Core::UserLocalData before = MenusGame::Record();
  game._driver.Post("ui", "WinContinue?");
  game._driver.Frames(2);
  EXPECT_EQ(MenusGame::Record().CurrentLevel, before.CurrentLevel);
  // For a low level index, continuing would otherwise have opened PopupLevelInfo, as the cases
  // above do.
  EXPECT_EQ(MenusGame::Ui().CurrentPopup, ViewType::None);
}

}  // namespace
}  // namespace menus_test
