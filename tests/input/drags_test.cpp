// A press that travels farther than a tap is a drag, and presses no button, however it ends.
#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"
#include "pack/project_content.h"
#include "playtest/buttons.h"
#include "playtest/driver.h"
#include "ui/gui_manager.h"

namespace input_test {
namespace {

using Core::ViewType;
using engine::Vec2;

// Both are won by their first swipe to the left.
constexpr int FirstLevel = 5, NextLevel = 6;

const Core::State& Ui() { return Core::GUIManager::State(); }
std::int64_t Coins() { return Ui().UserLocalData()->Coin; }

class Drags : public testing::Test {
 protected:
  Drags() {
    const Core::LevelDefinition won =
        pack::ParseLevel("goals 1 x 4\nmoves 10\ndrops none\nboard\n2 2 . .\n. . . .\n. . . .\n. . . .\n");
    pack::WriteLevelFile(_game.DataFolder(), {{FirstLevel, won}, {NextLevel, won}});
    _game.Settle();
  }

  static Vec2 CenterOf(const std::string& path) {
    for (const playtest::ButtonSpot& button :
         playtest::ReachableButtons(engine::PerRun<engine::Screen>().Height))
      if (button.Path == path) return button.Center;
    throw std::runtime_error(path + " cannot be pressed");
  }

  // Across the button, from one side of its middle to the other.
  void DragAcross(const std::string& path, float length) {
    const Vec2 middle = CenterOf(path);
    _game.Drag(middle - Vec2{length / 2, 0}, middle + Vec2{length / 2, 0});
    _game.Settle();
  }

  playtest::Driver _game{{}, playtest::ReturningPlayer(FirstLevel)};
};

TEST_F(Drags, ASwipeAcrossPlayStartsNoLevelAndAWobblingTapDoes) {
  _game.Press("Home/Start/Play");
  const std::int64_t coins = Coins();
  DragAcross("PopupLevelInfo/Body/Play", 250);
  EXPECT_EQ(Ui().CurrentPopup, ViewType::PopupLevelInfo);
  EXPECT_EQ(Ui().CurrentHUD, ViewType::HUDMain);
  EXPECT_EQ(Coins(), coins) << "no fee is taken";

  // A finger that shifts a little as it taps is still a tap.
  DragAcross("PopupLevelInfo/Body/Play", 4);
  EXPECT_EQ(Ui().CurrentHUD, ViewType::HUDPlay);
  EXPECT_EQ(Coins(), coins - Ui().LevelDefinition()->Cost);
}

// Fast swipes in a row, from the win screen on, once started the next two levels.
TEST_F(Drags, SwipesOverTheWinScreenAndTheNextLevelsPopupPressNothing) {
  _game.Play(FirstLevel);
  _game.Settle();
  _game.Swipe(playtest::SwipeDirection::Left);
  _game.Settle();
  ASSERT_EQ(Ui().CurrentPopup, ViewType::Win);

  const std::int64_t coins = Coins();
  for (int swipe = 0; swipe < 2; ++swipe) DragAcross("Win/TapToContinue/Holder/Next", 400);
  EXPECT_EQ(Ui().CurrentPopup, ViewType::Win);

  _game.Press("Win/TapToContinue/Holder/Next");
  ASSERT_EQ(Ui().CurrentPopup, ViewType::PopupLevelInfo);
  for (int swipe = 0; swipe < 2; ++swipe) DragAcross("PopupLevelInfo/Body/Play", 400);
  EXPECT_EQ(Ui().CurrentPopup, ViewType::PopupLevelInfo);
  EXPECT_EQ(Coins(), coins);
}

}  // namespace
}  // namespace input_test
