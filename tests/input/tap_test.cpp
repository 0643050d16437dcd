/*
 * Counts the taps that clicks and touches produce, and checks which position is kept as the last
 * touch point. A test adds the input handler through the rig, presses, moves or releases a
 * pointer, then takes the taps gathered so far. Taking them empties the count, so each expectation
 * covers just the steps since the one before. Where the rig's calls name no device, the pointer is
 * a finger, and false makes it the mouse.
 */
#include "core/game_controller.h"
#include "engine/platform/input.h"
#include "input/core_input_handler.h"
#include "input_rig.h"

namespace input_test {
namespace {

using namespace Core;

class Taps : public InputRig {
 protected:
  // Where the touch layer, which taps when clicked, is not.
  static constexpr Vec2 OffLayer{Width / 2.f, LayerTop + 200};
};

TEST_F(Taps, AShortClickTapsOnReleaseAndAFingerAsItComesDown) {
  AddInput(254, false);
  const struct {
    // Taken once after the press and once after the release, so a case also shows at which of the
    // two moments the tap came. For the mouse, 0.05 s gives 0 then 1 and 0.15 s gives 0 and 0, so
    // the longest click that taps lies between them.
    bool IsFinger;
    double HeldSeconds;
    int TapsWhenDown, TapsWhenUp;
  } cases[] = {
      {false, 0.05, 0, 1},
      {false, 0.15, 0, 0},
      {false, 1, 0, 0},
      // A touch is never also reported as a click, so it taps once.
      {true, 0.05, 1, 0},
      {true, 1, 1, 0},
  };
  for (const auto& [isFinger, heldSeconds, tapsWhenDown, tapsWhenUp] : cases) {
    Press(OffLayer, isFinger);
    EXPECT_EQ(TakeTaps(), tapsWhenDown) << isFinger << " held " << heldSeconds;
    Wait(heldSeconds);
    Release(isFinger);
    EXPECT_EQ(TakeTaps(), tapsWhenUp) << isFinger << " held " << heldSeconds;
  }
}

TEST_F(Taps, AClickPressedAndReleasedBetweenTwoFramesStillTaps) {
  AddInput(254, false);
  // Goes to Input directly so that press and release are both in before Wait lets frames run.
  Input::Press(PointerDevice::Mouse, OffLayer);
  Input::Release(PointerDevice::Mouse, OffLayer);
  Wait(0.1);
  EXPECT_EQ(TakeTaps(), 1);
}

TEST_F(Taps, AFingerThatSwipesHasTappedAlready) {
  AddInput(254, false);
  Press(OffLayer);
  EXPECT_EQ(TakeTaps(), 1);
  MoveTo(OffLayer + Vec2{0, 100});
  // Moving 100 up in y lowers the row by one, so rows count downwards.
  EXPECT_THAT(TakeMoves(), testing::ElementsAre("Move?deltaRow=-1&deltaCol=0"));
  Release();
  EXPECT_EQ(TakeTaps(), 0);
}

TEST_F(Taps, TheTouchLayerTapsOnceForAClickAndAlsoOutsideALevel) {
  AddInput(254);
  for (const bool isPlaying : {true, false}) {
    SetPlaying(isPlaying);
    Press(LayerMiddle, false);
    Release(false);
    EXPECT_EQ(TakeTaps(), 1) << isPlaying;
  }
  // Outside a level the finger itself is not read: only the layer's click taps.
  Press(LayerMiddle);
  Release();
  EXPECT_EQ(TakeTaps(), 1);
}

TEST_F(Taps, WhilePausedStillTap) {
  AddInput(254, false);
  Game().PauseGame();
  Press(OffLayer);
  Release();
  Press(OffLayer, false);
  Release(false);
  // One tap from the finger's press and one from the short click's release.
  EXPECT_EQ(TakeTaps(), 2);
}

TEST_F(Taps, TheLastTouchPointFollowsTheFingerAndTheClickOnlyDuringALevel) {
  AddInput(254);
  const Vec2 finger{100, 200}, click{300, 100};
  Press(finger);
  EXPECT_EQ(CoreInputHandler::LastTouchPoint(), finger);
  MoveTo(finger + Vec2{5, 5});
  EXPECT_EQ(CoreInputHandler::LastTouchPoint(), (finger + Vec2{5, 5}));
  Release();

  Press(click, false);
  MoveTo(click + Vec2{50, 0}, false);
  // The drag to (350, 100) leaves the point where the click began, whereas the finger's move above
  // took it to (105, 205).
  EXPECT_EQ(CoreInputHandler::LastTouchPoint(), click);
  Release(false);

  SetPlaying(false);
  Press(finger);
  Release();
  // The finger pressed at (100, 200), so a point still at (300, 100) shows that it was not read.
  EXPECT_EQ(CoreInputHandler::LastTouchPoint(), click);
}

}  // namespace
}  // namespace input_test
