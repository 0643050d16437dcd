// The main menu: its pager of pages, the tab bar that follows it, the map, the settings and the splash.
#include <gtest/gtest.h>

#include "core/game_director.h"
#include "engine/anim/state_machine.h"
#include "engine/canvas/label.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"
#include "menus_game.h"
#include "ui/gui_manager.h"
#include "ui/menu/home_view.h"
#include "ui/menu/main_hud.h"
#include "ui/menu/map_view.h"
#include "ui/menu/setting_view.h"
#include "ui/menu/splash_view.h"

namespace menus_test {
namespace {

using Core::UIAction;
using Core::ViewType;
using engine::Vec2;
using playtest::Driver;

class PagesTest : public testing::Test, public MenusGame {
 protected:
  // The base has already started and settled the game when this runs. Dropping the ShowView
  // queries of start-up lets the tests compare the log with exact lists of their own actions.
  PagesTest() { TakePosted(UIAction::ShowView); }

  // The cast is to a reference, so a HUD of another type throws instead of yielding null.
  static const engine::StateMachine& TabBar() {
    return *dynamic_cast<Core::MainHUD&>(ViewOf(ViewType::HUDMain))._anim;
  }

  // One step a frame, so that a long drag is slow and a short one quick.
  void DragInSteps(Vec2 from, Vec2 to, int steps) {
    const int height = 960;
    const Vec2 start = playtest::FromTopLeft(from, height), end = playtest::FromTopLeft(to, height);
    engine::Input::Press(engine::PointerDevice::Mouse, start);
    _driver.Frames(1);
    for (int step = 1; step <= steps; ++step) {
      engine::Input::Move(engine::PointerDevice::Mouse,
                          start + (end - start) * (static_cast<float>(step) / static_cast<float>(steps)));
      _driver.Frames(1);
    }
    // The last step has already reached the end point, so the release adds no movement. It gets a
    // frame of its own before the page is left to settle.
    engine::Input::Release(engine::PointerDevice::Mouse, end);
    _driver.Frames(1);
    Settle();
  }
};

struct TabCase {
  const char* Tab;
  ViewType Page;
  // The tab bar's state, which the page's trigger enters.
  const char* Raised;
};

class TabTest : public PagesTest, public testing::WithParamInterface<TabCase> {};

// The log must hold exactly one query: the pager's move to the page must not post a second
// ShowView for the same press.
TEST_P(TabTest, APressBringsItsPageAndRaisesItsTab) {
  Press(std::string("HUDMain/Tabs/") + GetParam().Tab);
  EXPECT_EQ(TakePosted(UIAction::ShowView),
            std::vector<std::string>{"ShowView?currentView=" + Core::NameOf(GetParam().Page)});
  EXPECT_EQ(Ui().CurrentView, GetParam().Page);
  EXPECT_EQ(PageInFront(), GetParam().Page);
  EXPECT_TRUE(IsPagerShown());
  EXPECT_TRUE(TabBar().IsIn(GetParam().Raised));
}

// Each case starts a new game on Home, so the last one presses the tab of the page already in
// front, and that press still posts its query.
INSTANTIATE_TEST_SUITE_P(EveryTab, TabTest,
                         testing::Values(TabCase{"Map", ViewType::Map, "Map"},
                                         TabCase{"Leaderboard", ViewType::Leaderboard, "Leaderboard"},
                                         TabCase{"Team", ViewType::Team, "Team"},
                                         TabCase{"Settings", ViewType::Setting, "Settings"},
                                         TabCase{"Home", ViewType::Home, "Home"}));

// The pages stand in the order Map, Leaderboard, Home, Team, Setting. A drag to the left brings
// the next one, Team; two to the right go back over Home to Leaderboard, with one query for each
// page turned.
TEST_F(PagesTest, ASwipeTurnsOnePageAndTellsOnce) {
  _driver.Drag({450, 500}, {90, 500});
  EXPECT_EQ(TakePosted(UIAction::ShowView), std::vector<std::string>{"ShowView?currentView=Team"});
  EXPECT_EQ(Ui().CurrentView, ViewType::Team);
  EXPECT_EQ(PageInFront(), ViewType::Team);
  EXPECT_TRUE(TabBar().IsIn("Team"));

  _driver.Drag({90, 500}, {450, 500});
  _driver.Drag({90, 500}, {450, 500});
  EXPECT_EQ(TakePosted(UIAction::ShowView),
            (std::vector<std::string>{"ShowView?currentView=Home", "ShowView?currentView=Leaderboard"}));
  EXPECT_EQ(PageInFront(), ViewType::Leaderboard);
  EXPECT_TRUE(TabBar().IsIn("Leaderboard"));
}

// Both drags cover 60 pixels, so the speed decides: 30 a frame turns the page, while 1.5 a frame
// lets Team spring back without a query.
TEST_F(PagesTest, AQuickShortFlickTurnsThePageAndASlowOneDoesNot) {
  DragInSteps({300, 500}, {240, 500}, 2);
  EXPECT_EQ(PageInFront(), ViewType::Team);
  EXPECT_EQ(Ui().CurrentView, ViewType::Team);
  TakePosted(UIAction::ShowView);

  DragInSteps({240, 500}, {300, 500}, 40);
  EXPECT_EQ(PageInFront(), ViewType::Team);
  EXPECT_TRUE(TakePosted(UIAction::ShowView).empty());
}

TEST_F(PagesTest, TheEndPagesStayPutWhenFlickedOutwards) {
  // The sign points away from the neighbouring page: Map is dragged right from 270 to 350,
  // Settings left from 270 to 190. At 40 pixels a frame both are quicker than the flick that turns
  // a page above.
  for (const auto& [tab, page, outwards] :
       {std::tuple{"Map", ViewType::Map, 1.f}, std::tuple{"Settings", ViewType::Setting, -1.f}}) {
    Press(std::string("HUDMain/Tabs/") + tab);
    TakePosted(UIAction::ShowView);
    DragInSteps({270, 500}, {270 + outwards * 80, 500}, 2);
    EXPECT_EQ(PageInFront(), page) << tab;
    EXPECT_TRUE(TakePosted(UIAction::ShowView).empty()) << tab;
  }
}

TEST_F(PagesTest, TheMapScrollsUpAndDownAndHandsSidewaysDragsToThePager) {
  Press("HUDMain/Tabs/Map");
  TakePosted(UIAction::ShowView);
  const auto& map = dynamic_cast<Core::MapView&>(ViewOf(ViewType::Map));
  const float bottom = map._nestedScroll->NormalizedPosition().y;

  // A drag that goes down and a little sideways stays with the map.
  _driver.Drag({270, 300}, {300, 800});
  // Till its glide has died away.
  _driver.Frames(240);
  // Read after the glide, because a map still moving would change the position by itself and the
  // comparison after the sideways drag would prove nothing.
  const float scrolled = map._nestedScroll->NormalizedPosition().y;
  EXPECT_NE(scrolled, bottom);
  EXPECT_EQ(PageInFront(), ViewType::Map);
  EXPECT_TRUE(TakePosted(UIAction::ShowView).empty());

  _driver.Drag({450, 500}, {90, 500});
  EXPECT_EQ(TakePosted(UIAction::ShowView), std::vector<std::string>{"ShowView?currentView=Leaderboard"});
  EXPECT_EQ(PageInFront(), ViewType::Leaderboard);
  EXPECT_FLOAT_EQ(map._nestedScroll->NormalizedPosition().y, scrolled);
}

TEST_F(PagesTest, TheHomePageShowsCoinsAndLevelAndFollowsTheRecord) {
  const auto& home = dynamic_cast<Core::HomeView&>(ViewOf(ViewType::Home));
  EXPECT_EQ(home._currentCoinText->Text(), "20,000");
  EXPECT_EQ(home._levelText->Text(), "Level 5");
  // The amount is added to the balance, not put in its place: 20,000 + 1,234,567 = 1,254,567. The
  // page is already open, so its text has to follow the record by itself.
  _driver.Post("user", "ChangeCoin?coin=1234567&source=shopFree");
  Settle();
  EXPECT_EQ(home._currentCoinText->Text(), "1,254,567");
}

TEST_F(PagesTest, TheSettingsSwitchesStoreSoundAndMusicApart) {
  Press("HUDMain/Tabs/Settings");
  const auto& page = dynamic_cast<Core::SettingView&>(ViewOf(ViewType::Setting));
  // Sound is pressed twice, off and on again, and music has to stay on through both. Each pair
  // holds the sound and music expected after one press.
  const std::pair<bool, bool> afterEachPress[] = {{false, true}, {true, true}};
  for (const auto& [sound, music] : afterEachPress) {
    Press("Setting/Body/SoundWell/Sound");
    EXPECT_EQ(Record().PlayerSetting.IsSoundOn, sound);
    EXPECT_EQ(Record().PlayerSetting.IsMusicOn, music);
    EXPECT_EQ(page._offSoundInToggle->IsActiveInScene(), !sound);
    EXPECT_FALSE(page._offMusicInToggle->IsActiveInScene());
  }
  Press("Setting/Body/MusicWell/Music");
  EXPECT_TRUE(Record().PlayerSetting.IsSoundOn);
  EXPECT_FALSE(Record().PlayerSetting.IsMusicOn);
  EXPECT_TRUE(page._offMusicInToggle->IsActiveInScene());

  Press("Setting/Body/Close");
  EXPECT_EQ(Ui().CurrentView, ViewType::Home);
  EXPECT_EQ(PageInFront(), ViewType::Home);
}

TEST_F(PagesTest, TheSettingsPageShowsTheStoredSwitches) {
  // Sent before the settings are opened, so the page must take its switches from the record and
  // not from presses made on it.
  _driver.Post("user", "ChangePlayerSetting?soundSetting=True&musicSetting=False");
  Settle();
  Press("HUDMain/Tabs/Settings");
  const auto& page = dynamic_cast<Core::SettingView&>(ViewOf(ViewType::Setting));
  EXPECT_FALSE(page._offSoundInToggle->IsActiveInScene());
  EXPECT_TRUE(page._offMusicInToggle->IsActiveInScene());
}

// Uses a bare Driver because MenusGame settles in its constructor, and by then the splash is gone.
TEST(SplashTest, StaysUntilHomeAndThenGoes) {
  Driver driver;
  driver.Frames(3);
  // Searches the scene anew at each call, so no pointer to a splash is kept beyond the settling
  // that removes it.
  const auto splashes = [] { return engine::Scene::Root().FindAllBelow<Core::SplashView>(); };
  ASSERT_EQ(splashes().size(), 1u);
  EXPECT_TRUE(splashes().front()->IsActive());
  driver.Settle();
  EXPECT_TRUE(splashes().empty());
}

}  // namespace
}  // namespace menus_test
