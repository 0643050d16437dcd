// The out-of-moves banner and its hand at the button of more moves.
#include <gtest/gtest.h>

#include "board/board_controller.h"
#include "board/combo_handler.h"
#include "core/events/query.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "data/game_data_manager.h"
#include "engine/canvas/placement.h"
#include "engine/platform/screen.h"
#include "engine/render/drawable.h"
#include "engine/scene/per_run.h"
#include "hud_game.h"
#include "playtest/buttons.h"
#include "ui/gui_manager.h"

namespace hud_test {
namespace {

using namespace Core;

// The pool's list may hold empty handles and objects that are switched off; neither counts as a
// hand.
int HandsShown() {
  int hands = 0;
  for (const Handle<ObjectToPool>& object : GameDirector::Instance().SpawnManager().ActiveObjects())
    if (object && object->Node().Name() == GamePlayHUD::HandPointerName && object->Node().IsActive()) ++hands;
  return hands;
}

BoardController& Board() { return GameDirector::Instance().BoardController(); }

// Goes by the same conditions as HandsShown and takes the first match. It throws when there is
// none, so a test that needs the hand stops there.
Node& HandShown() {
  for (const Handle<ObjectToPool>& object : GameDirector::Instance().SpawnManager().ActiveObjects())
    if (object && object->Node().Name() == GamePlayHUD::HandPointerName && object->Node().IsActive())
      return object->Node();
  throw std::runtime_error("no hand is shown");
}

// How near the player the first picture at or under `node` is drawn.
Depth DrawnDepth(const Node& node) {
  // Stays empty until the first drawable is met, and later ones do not replace it. If nothing at
  // or under the node is drawn, `value()` throws.
  std::optional<Depth> depth;
  VisitPlacedNodes([&](const Node& visited, const Placement& placement) {
    if (depth) return false;
    const auto* drawable = visited.Find<Drawable>();
    if (drawable && visited.IsUnder(node)) depth = placement.DepthOf(drawable->SortingOrder);
    return true;
  });
  return depth.value();
}

bool IsBannerUp() { return HudGame::Hud()._anim->IsIn("OutOfMoves"); }

class HudPromptTest : public HudGame {};

TEST_F(HudPromptTest, ALastMoveThatWinsAsksForNoMoreMoves) {
  // The pair makes the 4 that is the whole goal, so the moves run out and the level is won in the
  // same step.
  Play("2 2 . . / . . . . / . . . . / . . . .", "goals 1 x 4; moves 1");
  Game().Swipe(playtest::SwipeDirection::Left);
  Game().Settle();
  EXPECT_FALSE(IsBannerUp());
  EXPECT_EQ(HandsShown(), 0);
}

TEST_F(HudPromptTest, TheLastMoveBringsTheBannerAndOneHandUntilMovesAreBought) {
  // No row holds two equal pebbles, so the swipe to the left merges nothing: it spends the only
  // move and the goal stays open.
  Play("2 . . 4 / . . . . / . . . . / 4 . . 2", "goals 1 x 2048; moves 1");
  Game().Swipe(playtest::SwipeDirection::Left);
  Game().Settle();
  ASSERT_EQ(Board().GetMoveLeft(), 0);
  EXPECT_TRUE(IsBannerUp());
  EXPECT_EQ(HandsShown(), 1);

  // A step that ends without moves again moves the hand rather than adding one. The guide hides it meanwhile.
  Press("Skills/Shuffle");
  EXPECT_EQ(HandsShown(), 0) << "the guide hides the hand";
  Press("Guide/Body/Confirm/OK");
  Game().Settle();
  EXPECT_EQ(HandsShown(), 1);
  EXPECT_TRUE(IsBannerUp());

  Press("Skills/FiveMove");
  Game().Settle();
  // The moves stood at 0, so what is left now must be exactly what the skill gives.
  EXPECT_EQ(Board().GetMoveLeft(),
            GameDataManager::GetSkillDefinitionById(SkillTableId::FiveMove)->GetValue());
  EXPECT_EQ(HandsShown(), 0);
  EXPECT_FALSE(IsBannerUp());
}

// They cover it as they cover the board: the player is asked something else.
TEST_F(HudPromptTest, TheHandLiesUnderTheShadeOfEveryDialogOverTheLevel) {
  Play("2 . . 4 / . . . . / . . . . / 4 . . 2", "goals 1 x 2048; moves 1");
  Game().Swipe(playtest::SwipeDirection::Left);
  Game().Settle();
  const Node& hand = HandShown();
  GUIManager& gui = GameDirector::Instance().GUIManager();
  // The order matters: each press is on a button that the dialog before it brings up, and no
  // dialog is closed in between. The second member is the dialog that the press opens.
  const std::pair<const char*, const Node*> dialogs[] = {
      {"Corner/Settings", Hud()._settingOverlay->Node().Parent()},
      {"Body/Quitlevel", &gui.FindView(ViewType::PopupQuitGame)->Node()},
      {"Body/Quit", &gui.FindView(ViewType::PopupLoseInfo)->Node()}};
  for (const auto& [press, dialog] : dialogs) {
    Press(press);
    // The smaller depth is the one farther from the player, so the shade is drawn over the hand.
    EXPECT_LT(DrawnDepth(hand), DrawnDepth(Require(dialog->FindNode("Shade"), "a shade"))) << press;
  }
}

TEST_F(HudPromptTest, ALastMoveThatFillsTheComboBarLeavesOnlyTheCardsToPressUntilOneIsTaken) {
  // Four pairs merge at once, which fills the bar that is a point short.
  Play("2 2 . . / 4 4 . . / 8 8 . . / 16 16 . .", "goals 1 x 2048; moves 1");
  ComboHandler& bar = GameDirector::Instance().ComboHandler();
  // The share is given in hundredths, and multiplying comes first because the division is of whole
  // numbers: with 20 points needed, 100 * 19 / 20 is 95, while 19 / 20 alone would be 0.
  bar.SetupComboPoint(100 * (bar.PointsNeeded() - 1) / bar.PointsNeeded());
  Game().Swipe(playtest::SwipeDirection::Left);
  Game().Settle();
  ASSERT_EQ(Board().GetMoveLeft(), 0);
  ASSERT_TRUE(CanPress("Cards/Hand/Card1")) << Reachable();
  // Makes all three cards skill 1, which is Swap, so the charge counted below does not depend on
  // which cards were dealt.
  Post(UIAction::SetComboCard,
       {Query::Pair("skillId1", 1), Query::Pair("skillId2", 1), Query::Pair("skillId3", 1)});

  for (const playtest::ButtonSpot& button : playtest::ReachableButtons(PerRun<Screen>().Height))
    EXPECT_NE(button.Path.find("/Cards/Hand/Card"), std::string::npos)
        << button.Path << " works under the cards";
  EXPECT_TRUE(GameDirector::Instance().GameController().IsPause());
  // Whether the hand is up beneath the cards is left open; if it is, it must lie under their
  // shade.
  if (HandsShown() > 0) {
    const Node& shade =
        Require(Hud()._overlayComboRewardHolder->Node().FindNode("Shade"), "the cards' shade");
    EXPECT_LT(DrawnDepth(HandShown()), DrawnDepth(shade));
  }

  // Taking the card is what lets the game go on, and only then is the banner due. The checks below
  // follow that order.
  Press("Cards/Hand/Card2");
  Game().Settle();
  EXPECT_EQ(Charges(Skill::Swap), 1) << "the card was given";
  EXPECT_FALSE(GameDirector::Instance().GameController().IsPause());
  EXPECT_TRUE(IsBannerUp()) << "the player is asked for more moves once the card is taken";
  EXPECT_EQ(HandsShown(), 1);
  EXPECT_TRUE(CanPress("Skills/FiveMove")) << Reachable();
}

TEST_F(HudPromptTest, TheHandGoesWithTheHudWhenThePlayerLeavesTheLevel) {
  Play("2 . . 4 / . . . . / . . . . / 4 . . 2", "goals 1 x 2048; moves 1");
  Game().Swipe(playtest::SwipeDirection::Left);
  Game().Settle();
  // The hand has to be there first, or finding none at the end would prove nothing.
  ASSERT_EQ(HandsShown(), 1);

  // Longer endings than elsewhere name the view as well, since several views are open on top of
  // each other by the third press.
  Press("HUDPlay/Controls/Corner/Settings");
  Press("HUDPlay/Settings/Body/Quitlevel");
  Press("PopupQuitGame/Body/Quit");
  Press("PopupLoseInfo/Body/Close");
  // Makes sure that the level has really been left before the hands are counted.
  ASSERT_EQ(GameDirector::Instance().GameState(), GameState::Home);
  EXPECT_EQ(HandsShown(), 0) << "no hand points at a button of a level that is gone";
}

}  // namespace
}  // namespace hud_test
