/*
 * Checks which pointer travels become a Move on the bus: how long and how straight they must be,
 * where they may begin, and when the game refuses them. Each test makes its handler with AddInput,
 * drags through the rig, and compares what TakeMoves returns. Since TakeMoves also empties the
 * record, a check sees just the gestures made since the one before.
 */
#include <cmath>
#include <numbers>

#include "core/game_controller.h"
#include "engine/platform/input.h"
#include "input/core_input_handler.h"
#include "input_rig.h"

namespace input_test {
namespace {

using namespace Core;
using testing::ElementsAre;
using testing::IsEmpty;

// Rows count downwards, so a swipe up has a deltaRow of -1.
const std::string MoveUp = "Move?deltaRow=-1&deltaCol=0", MoveDown = "Move?deltaRow=1&deltaCol=0",
                  MoveLeft = "Move?deltaRow=0&deltaCol=-1", MoveRight = "Move?deltaRow=0&deltaCol=1";

// An empty move stands for a gesture that must post nothing.
std::vector<std::string> Posts(const std::string& move) {
  return move.empty() ? std::vector<std::string>{} : std::vector{move};
}

// A travel of `length` pixels at `degrees` counter-clockwise from the right.
Vec2 Travel(float length, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  return {length * std::cos(radians), length * std::sin(radians)};
}

using Swipes = InputRig;

TEST_F(Swipes, NeedHalfACentimetreOfTheScreensDpi) {
  // Half a centimetre is dpi / 2.54 / 2 pixels: 50 at 254 dpi, where exactly 50 already counts,
  // and 100 at 508 dpi.
  const struct {
    float Dpi;
    float Pixels;
    bool Swipes;
  } cases[] = {
      // 254 dpi is 100 pixels to the centimetre.
      {254, 49, false},
      {254, 50, true},
      // A screen that does not tell counts as 72 dpi: 14.17 pixels.
      {0, 14.1f, false},
      {0, 14.2f, true},
      {508, 99, false},
      {508, 101, true},
  };
  for (const auto& [dpi, pixels, swipes] : cases) {
    AddInput(dpi);
    Drag({0, -pixels});
    Release();
    EXPECT_EQ(TakeMoves(), Posts(swipes ? MoveDown : "")) << dpi << " dpi, " << pixels << " pixels";
  }
}

TEST_F(Swipes, TakeTheStraightDirectionWithin25DegreesAndDropDiagonals) {
  // The angle is measured from the nearest axis: 110 degrees is 20 off straight up and counts,
  // while 300 is 30 off straight down and does not. 25 itself still counts.
  const struct {
    float Degrees;
    std::string Move;
  } cases[] = {
      {0, MoveRight}, {20, MoveRight}, {25, MoveRight},  {26, ""},  {30, ""},
      {45, ""},       {90, MoveUp},    {110, MoveUp},    {135, ""}, {180, MoveLeft},
      {225, ""},      {270, MoveDown}, {-20, MoveRight}, {300, ""},
  };
  AddInput(254);
  for (const auto& [degrees, move] : cases) {
    // 60 pixels is over the 50 needed at 254 dpi in any direction, so the angle alone decides.
    Drag(Travel(60, degrees), false);
    Release(false);
    EXPECT_EQ(TakeMoves(), Posts(move)) << degrees << " degrees";
  }
}

TEST_F(Swipes, OnePressMakesOneSwipeWhateverItsTurns) {
  for (const bool isUserTriggerLayer : {true, false}) {
    AddInput(254, isUserTriggerLayer);
    // This first travel is already a swipe. The later moves are long enough for more, in other
    // directions, but belong to the same press.
    Drag({0, -60});
    MoveTo(LayerMiddle + Vec2{0, -200});
    MoveTo(LayerMiddle + Vec2{150, -200});
    MoveTo(LayerMiddle);
    Release();
    Drag({-60, 0}, false);
    // A turn upwards after the swipe to the left, which must not add a MoveUp.
    MoveTo(LayerMiddle + Vec2{0, 200}, false);
    Release(false);
    EXPECT_THAT(TakeMoves(), ElementsAre(MoveDown, MoveLeft)) << isUserTriggerLayer;
  }
}

TEST_F(Swipes, AFlickWithinOneFrameStillCounts) {
  AddInput(254);
  for (const PointerDevice device : {PointerDevice::Mouse, PointerDevice::Finger}) {
    // Goes to Input directly because the rig's own calls step a frame each; here press, move and
    // release are queued before any frame runs.
    Input::Press(device, LayerMiddle);
    Input::Move(device, LayerMiddle + Vec2{0, 80});
    Input::Release(device, LayerMiddle + Vec2{0, 80});
    Wait(0.1);
  }
  EXPECT_THAT(TakeMoves(), ElementsAre(MoveUp, MoveUp));
}

TEST_F(Swipes, CountWhenThePressBeganOnTheTouchLayerOrWhenNoLayerIsAsked) {
  for (const bool isUserTriggerLayer : {true, false}) {
    AddInput(254, isUserTriggerLayer);
    // Pressed at y = 580, above the layer's top at 480, and moved down to 380, which is on the
    // layer. Where the travel ends does not matter, just where it began.
    Press({Width / 2.f, LayerTop + 100});
    MoveTo({Width / 2.f, LayerTop - 100});
    Release();
    EXPECT_EQ(TakeMoves(), Posts(isUserTriggerLayer ? "" : MoveDown)) << isUserTriggerLayer;
  }
}

TEST_F(Swipes, OnALockedAxisUseUpThePressAndPostNothing) {
  AddInput(254);
  CoreInputHandler::DisableSwipVertical();
  // The travel up meets the locked axis and ends the matter for this press; the move that follows
  // posts nothing, and it takes a new press to swipe right.
  Drag({0, 60});
  MoveTo(LayerMiddle + Vec2{100, 60});
  Release();
  Drag({100, 0});
  Release();
  EXPECT_THAT(TakeMoves(), ElementsAre(MoveRight));

  CoreInputHandler::DisableSwipeHorizon();
  // The locks outlast a level: only lifting them frees the axis.
  SetPlaying(false);
  SetPlaying(true);
  // With both axes locked, neither the swipe to the right nor the one down gets through.
  for (const Vec2 travel : {Vec2{100, 0}, Vec2{0, -60}}) {
    Drag(travel);
    Release();
  }
  EXPECT_THAT(TakeMoves(), IsEmpty());

  CoreInputHandler::EnableSwipVertical();
  // The vertical axis is free again, so the swipe up posts, while the one to the left still meets
  // its lock.
  for (const Vec2 travel : {Vec2{0, 60}, Vec2{-100, 0}}) {
    Drag(travel);
    Release();
  }
  // Leaves both axes free at the end, and the swipe to the left that was refused before now posts.
  CoreInputHandler::EnableSwipeHorizon();
  Drag({-100, 0});
  Release();
  EXPECT_THAT(TakeMoves(), ElementsAre(MoveUp, MoveLeft));
}

TEST_F(Swipes, PostNothingWhilePausedOrOutsideALevel) {
  AddInput(254);
  // Pausing and leaving the level are tried one at a time: first paused while playing, then
  // resumed but at home.
  Game().PauseGame();
  Drag({0, 60});
  Release();
  Game().ResumeGame();
  SetPlaying(false);
  Drag({0, 60});
  Release();
  EXPECT_THAT(TakeMoves(), IsEmpty());

  SetPlaying(true);
  Drag({0, 60});
  Release();
  // One move, so the swipes refused earlier were dropped and not saved up for later.
  EXPECT_THAT(TakeMoves(), ElementsAre(MoveUp));
}

}  // namespace
}  // namespace input_test
