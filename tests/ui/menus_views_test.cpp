// How views come and go: the loading panel through start-up, fades that overlap, and the popups' bounce.
#include <gtest/gtest.h>

#include "core/game_director.h"
#include "engine/anim/state_machine.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/scene/scene.h"
#include "menus_game.h"
#include "ui/gui_manager.h"
#include "ui/loading_panel.h"
#include "ui/menu/splash_view.h"
#include "ui/popups/popup_quit_game.h"

namespace menus_test {
namespace {

using Core::GameState;
using Core::ViewType;
using playtest::Driver;

Core::GameState StateNow() { return Core::GameDirector::Instance().GameState(); }

// Steps single frames so that it stops in the first one that shows the state. After 3600 frames it
// gives up and fails instead of hanging; the ASSERT ends only this helper, and the caller runs on.
void RunUntil(Driver& driver, GameState state) {
  for (int frame = 0; frame < 60 * 60 && StateNow() != state; ++frame) driver.Frames(1);
  ASSERT_EQ(StateNow(), state);
}

TEST(LoadingPanelTest, FollowsStartUpAndHidesItselfOnceFull) {
  Driver driver({}, playtest::ReturningPlayer(5));
  // Settling here would run past the moment at which the panel is still filling.
  RunUntil(driver, GameState::Loading);
  auto& panel = dynamic_cast<Core::LoadingPanel&>(*Driver::Gui()->_loading);
  EXPECT_TRUE(panel.IsActive());
  EXPECT_FALSE(panel.IsCompleted());
  EXPECT_TRUE(panel._roundObjectLoading->IsEnabled());

  driver.Settle();
  EXPECT_EQ(panel._progressBarValuePercent->Text(), "100%");
  EXPECT_EQ(panel._progressBarMessage->Text(), "Completed");
  EXPECT_FLOAT_EQ(panel._progressBarValue->Fill, 1);
  EXPECT_TRUE(panel.IsCompleted());
  EXPECT_FALSE(panel.IsActive());
  EXPECT_FALSE(panel._roundObjectLoading->IsEnabled());

  // A late report changes only the message of a bar that is already full.
  panel.ShowProgressLoading({.ProgressValue = 60, .ProgressMessage = "Again"}, 1);
  driver.Settle();
  // The reported 60 must not pull the bar back from its end.
  EXPECT_EQ(panel._progressBarValuePercent->Text(), "100%");
  EXPECT_EQ(panel._progressBarMessage->Text(), "Again");
}

TEST(ViewFadeTest, AShowDuringAHideWaitsForItAndSavesTheViewFromBeingDestroyed) {
  Driver driver({}, playtest::ReturningPlayer(5));
  RunUntil(driver, GameState::Home);
  // Home has just begun the splash's fade out.
  const std::vector<Core::SplashView*> splashes = engine::Scene::Root().FindAllBelow<Core::SplashView>();
  ASSERT_EQ(splashes.size(), 1u);
  Core::SplashView& splash = *splashes.front();
  // Five frames lead into the fade but not to its end; the two checks on the alpha make sure of
  // that.
  driver.Frames(5);
  const float halfway = splash.CanvasGroup().Alpha;
  ASSERT_LT(halfway, 1);
  ASSERT_GT(halfway, 0);
  splash.Show();
  EXPECT_TRUE(splash.IsActive());
  driver.Frames(2);
  // A show that took over at once would have raised the alpha by now.
  EXPECT_LT(splash.CanvasGroup().Alpha, halfway) << "the fade out runs on first";

  driver.Settle();
  // Searches the scene again before the reference is used, since a hide that had destroyed the
  // splash would leave `splash` dangling.
  ASSERT_EQ(engine::Scene::Root().FindAllBelow<Core::SplashView>().size(), 1u);
  EXPECT_FLOAT_EQ(splash.CanvasGroup().Alpha, 1);
  EXPECT_TRUE(splash.IsActive());
}

class PopupMotionTest : public testing::Test, public MenusGame {};

TEST_F(PopupMotionTest, APopupBouncesInWhileTouchableAndVanishesAtOnce) {
  _driver.Play(5);
  Settle();
  // Fetched before the popup is shown, because the view exists while hidden.
  auto& popup = dynamic_cast<Core::PopupQuitGame&>(ViewOf(ViewType::PopupQuitGame));
  _driver.Post("ui", "ShowPopup?popup=PopupQuitGame");
  // A single frame: the popup is already opaque and takes touches while its body is still larger
  // than its final size.
  _driver.Frames(1);
  EXPECT_FLOAT_EQ(popup.CanvasGroup().Alpha, 1);
  EXPECT_TRUE(popup.IsActive());
  EXPECT_GT(popup._body->Scale().x, 1);
  EXPECT_TRUE(Buttons().contains("PopupQuitGame/Body/Close"));
  Settle();
  EXPECT_FLOAT_EQ(popup._body->Scale().x, 1);

  _driver.Post("ui", "Back?");
  // One frame is enough for the popup to be gone, so closing has no fade.
  _driver.Frames(1);
  EXPECT_FLOAT_EQ(popup.CanvasGroup().Alpha, 0);
  EXPECT_FALSE(popup.IsActive());
}

}  // namespace
}  // namespace menus_test
