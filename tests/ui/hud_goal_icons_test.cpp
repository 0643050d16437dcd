// Every kind of goal shows an icon that stands out from the light plate of goals.
#include <cmath>

#include "core/game_director.h"
#include "engine/canvas/draw_scene.h"
#include "engine/canvas/placement.h"
#include "engine/render/bounds.h"
#include "hud_game.h"
#include "ui/hud/goal_widget.h"

namespace hud_test {
namespace {

using namespace engine;

// The weights add up to 1, so the result runs from 0 to 255: white gives 255 and pure green about
// 150. The top byte is left out.
float Lightness(Pixel pixel) {
  return 0.3f * static_cast<float>(pixel >> 16 & 0xFF) + 0.59f * static_cast<float>(pixel >> 8 & 0xFF) +
         0.11f * static_cast<float>(pixel & 0xFF);
}

// Throws by way of `value()` when the walk does not meet the target, so a node that is not placed
// ends the test instead of being measured as an empty box.
Rect ScreenBox(const Node& target) {
  std::optional<Rect> box;
  VisitPlacedNodes([&](const Node& node, const Placement& placement) {
    if (&node == &target) box = BoundsOf(node.Box(), placement.ToScreen);
    return !box;
  });
  return box.value();
}

// The share of the icon's square that stands apart in lightness from the plate under it.
float Standout(const Bitmap& picture, const Node& icon, const Node& plate) {
  const Rect box = ScreenBox(icon), bare = ScreenBox(plate);
  const auto at = [&](float x, float y) {
    // Rows count from the other end than y does: in a picture 100 high, y 0 reads row 99.
    return Lightness(picture.Row(picture.Height() - 1 - static_cast<int>(y))[static_cast<int>(x)]);
  };
  // One pixel, 12 in from the plate's left edge at mid height, stands for the whole plate, so no
  // icon may lie there.
  const float ground = at(bare.Min.x + 12, (bare.Min.y + bare.Max.y) / 2);
  int apart = 0, all = 0;
  for (float y = box.Min.y; y < box.Max.y; ++y)
    for (float x = box.Min.x; x < box.Max.x; ++x, ++all) apart += std::abs(at(x, y) - ground) > 40;
  // In a box of 40 by 40, 400 pixels that differ by more than 40 give 0.25, which the test's
  // strict comparison still refuses.
  return static_cast<float>(apart) / static_cast<float>(all);
}

class GoalIconTest : public HudGame {};

TEST_F(GoalIconTest, EveryKindOfGoalStandsOutFromThePlate) {
  const struct {
    const char* Board;
    const char* Goals;
  } levels[] = {{"4*1 4~1 4&1 . / . . . . / . . . . / . . . .", "goals 1 x fogged1, 1 x wet1, 1 x chained1"},
                {"4*2 4~3 4&3 . / . . . . / . . . . / . . . .", "goals 1 x fogged2, 1 x wet3, 1 x chained3"},
                {"c1 b1 . . / . . . . / . . . . / . . . .", "goals 1 x crate, 1 x barrel, 2 x 16"},
                {". . . . / . . . . / . . . . / . . . .",
                 "goals 1 x sand1, 1 x kelp1, 1 x sand3; ground; s1 k1 s3 .; . . . .; . . . .; . . . ."}};
  for (const auto& level : levels) {
    Play(level.Board, std::string(level.Goals) + "; moves 5");
    const Bitmap picture = TakePicture();
    const Node& plate = *Hud()._goalHolder->Parent();
    for (const Core::GoalWidget* goal : Hud()._goalHolder->FindAllBelow<Core::GoalWidget>())
      EXPECT_GT(Standout(picture, Require(goal->Node().FindNode("Goal"), "an icon"), plate), 0.25f)
          << level.Goals << ": " << goal->_icon->Sprite->Name;
  }
}

// The socket's width over its icon's, on the screen.
float SocketOverIcon(const Core::GoalWidget& goal) {
  // The ratio holds only while both grow together: 60 over 40 is 1.5, and so is 72 over 48, but 60
  // over 48 is 1.25.
  return ScreenBox(Require(goal.Node().FindNode("Socket"), "a socket")).Size().x /
         ScreenBox(goal._icon->Node()).Size().x;
}

TEST_F(GoalIconTest, AnIconThatPopsAsItsCountTicksKeepsToItsSocket) {
  Play("2 2 . . / . . . . / . . . . / . . . .",
       "goals 2 x sand1; ground; s1 . . .; . . . .; . . . .; . . . s1; moves 5");
  const Core::GoalWidget& goal = *Hud()._goalHolder->FindAllBelow<Core::GoalWidget>().front();
  const Node& icon = goal._icon->Node();
  const float atRest = SocketOverIcon(goal);
  Game().Swipe(playtest::SwipeDirection::Left);
  // Keeps the largest scale seen. Without it the test would also pass if the icon never popped,
  // since the ratio would then hold by itself.
  float grownTo = 1;
  // Single frames, not a wait until all is still, because the pop would be over by then.
  for (int frame = 0; frame < 90; ++frame) {
    Game().Frames(1);
    grownTo = std::max(grownTo, icon.Scale().x);
    EXPECT_NEAR(SocketOverIcon(goal), atRest, 0.01f) << "frame " << frame;
  }
  EXPECT_GT(grownTo, 1.1f) << "the count ticked";
  EXPECT_EQ(goal._amount->Text(), "1");
}

}  // namespace
}  // namespace hud_test
