// What the HUD shows of the level's progress: the goal counters, the ladder of merge values and the star bar.
#include <gtest/gtest.h>

#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "data/game_data_manager.h"
#include "hud_game.h"
#include "ui/gui_manager.h"
#include "ui/hud/goal_widget.h"
#include "ui/hud/target_widget.h"

namespace hud_test {
namespace {

using namespace Core;
using playtest::SwipeDirection;

// The merge value whose sprite `icon` shows: index k of the level's sprites is 2 to the power k + 1.
int ValueOf(const Image& icon) {
  const auto& sprites = GameDataManager::LevelDefinition()->MergeItems;
  for (std::size_t k = 0; k < sprites.size(); ++k)
    if (sprites[k] == icon.Sprite) return 2 << k;
  return 0;
}

// The ladder left to right: each value, with "*" where it glows and ">" where an arrow leads on.
std::string Ladder() {
  std::string steps;
  for (const engine::Node* child : HudGame::Hud()._targetHolder->Children()) {
    const TargetWidget* widget = child->Find<TargetWidget>();
    if (!widget || !child->IsActiveInScene()) continue;
    if (!steps.empty()) steps += ' ';
    steps += std::to_string(ValueOf(*widget->_icon));
    if (widget->_glow->Node().IsActiveInScene()) steps += '*';
    if (widget->_arrow->Node().IsActiveInScene()) steps += '>';
  }
  return steps;
}

// What one goal counter shows: its number, or a tick once it is met.
std::vector<std::string> Counters() {
  std::vector<std::string> shown;
  for (const engine::Node* child : HudGame::Hud()._goalHolder->Children()) {
    const GoalWidget* widget = child->Find<GoalWidget>();
    if (!widget || !child->IsActiveInScene()) continue;
    const bool isTicked = widget->_iconCheck->Node().IsActiveInScene();
    const bool hasNumber = widget->_amount->Node().IsActiveInScene();
    shown.push_back(isTicked ? (hasNumber ? "both" : "tick") : widget->_amount->Text());
  }
  return shown;
}

class HudProgressTest : public HudGame {
 protected:
  void Swipe(SwipeDirection direction) {
    Game().Swipe(direction);
    Game().Settle();
  }
};

TEST_F(HudProgressTest, TheLadderShowsSixValuesUpToTheNextAndGlowsOnTheLargestOnTheBoard) {
  Play("32 32 . . / . . . . / . . . . / . . . 2", "goals 1 x 2048; moves 9");
  // Before the first move the board has not been looked over, and the glow stays on the first value.
  EXPECT_EQ(Ladder(), "2*> 4> 8> 16> 32> 64");

  // The 64 made glows, and 128 is the next value to reach.
  Swipe(SwipeDirection::Left);
  EXPECT_EQ(Ladder(), "4> 8> 16> 32> 64*> 128");
}

TEST_F(HudProgressTest, FromTheTopOfTheLadderItShrinksFromTheLeft) {
  Play("512 512 . . / . . . . / . . . . / . . . 2", "goals 1 x 2048; moves 9");
  ASSERT_EQ(Ladder(), "2*> 4> 8> 16> 32> 64");

  Swipe(SwipeDirection::Left);
  EXPECT_EQ(Ladder(), "64> 128> 256> 512> 1024*");
}

TEST_F(HudProgressTest, ALevelWithFewerValuesThanTheLadderLeavesTheRestOfItEmpty) {
  // Its values end at 128.
  Play("64 64 . . / . . . . / . . . . / . . . 2", "goals 1 x 2048; moves 9",
       [](LevelDefinition& level) { level.MergeItemsName.resize(7); });
  Swipe(SwipeDirection::Left);
  EXPECT_EQ(Ladder(), "8> 16> 32> 64> 128*");
  int widgets = 0;
  for (const Handle<ObjectToPool>& object : GameDirector::Instance().SpawnManager().ActiveObjects())
    widgets += object && object->Node().Find<TargetWidget>() && object->Node().IsActive();
  EXPECT_EQ(widgets, 5) << "no widget is taken for the values that the level lacks";
}

TEST_F(HudProgressTest, GoalCountersCountDownAndAnOvershotGoalIsMetNotNegative) {
  Play("2 2 2 2 / 2 2 . . / 8 8 . . / . . . .", "goals 2 x 4, 3 x 16; moves 9");
  EXPECT_EQ(Counters(), (std::vector<std::string>{"2", "3"}));

  // Three 4s against a goal of two, and one 16 of three.
  Swipe(SwipeDirection::Left);
  EXPECT_EQ(Counters(), (std::vector<std::string>{"tick", "2"}));

  // A debuff worn off twice at once can take a goal below nothing.
  GoalWidget& lastOne = *Hud()._goalHolder->Children().back()->Find<GoalWidget>();
  lastOne.Refresh(-1);
  EXPECT_EQ(Counters(), (std::vector<std::string>{"tick", "tick"}));
}

TEST_F(HudProgressTest, TheStarBarGivesItsSecondStarOnlyBeyondThreeQuarters) {
  Play("2 . . 4 / . . . . / . . . . / 4 . . 2", "goals 1 x 2048; moves 9");
  const auto starsShown = [] {
    std::vector<bool> shown;
    for (const auto& star : Hud()._rewardStars) shown.push_back(star->Scale().x > 0);
    return shown;
  };
  const auto fillTo = [this](const char* point) {
    Game().Post("ui", std::string("StarRewardChange?point=") + point);
    Game().Settle();
  };
  EXPECT_EQ(starsShown(), (std::vector<bool>{false, false, false}));

  fillTo("0.5");
  EXPECT_FLOAT_EQ(Hud()._starRewardProcess->Fill, 0.5f);
  EXPECT_EQ(starsShown(), (std::vector<bool>{true, false, false}));
  fillTo("0.75");
  EXPECT_EQ(starsShown(), (std::vector<bool>{true, false, false}));
  fillTo("0.76");
  EXPECT_EQ(starsShown(), (std::vector<bool>{true, true, false}));
  fillTo("1");
  EXPECT_FLOAT_EQ(Hud()._starRewardProcess->Fill, 1.f);
  EXPECT_EQ(starsShown(), (std::vector<bool>{true, true, true}));
}

}  // namespace
}  // namespace hud_test
