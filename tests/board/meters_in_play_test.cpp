/*
 * Swipes small boards in the running game and checks that the star bar, the combo bar and the
 * skill charges follow what happens on the board. Stars are read from GUIManager's state and
 * StarRewardHandler, combos from the logged UI actions, and charges from AbilityHandler's
 * inventory. A swipe through BoardTable settles by itself, whereas skill actions are posted
 * directly and need a Settle before their result is read.
 */
#include "board/ability_handler.h"
#include "board/combo_handler.h"
#include "board/star_reward_handler.h"
#include "board_table.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "support/ui_action_log.h"
#include "ui/gui_manager.h"

namespace board_test {
namespace {

using namespace Core;
using support::UIActionLog;
using testing::FloatEq;

StarRewardHandler& Stars() { return GameDirector::Instance().StarRewardHandler(); }
// The filled part of the bar, with 1 for a full one.
float StarPoint() { return GUIManager::State().StarRewardPoint; }

TEST(MetersInPlay, TheStarBarCountsTheGoalsThatTheBoardHasMet) {
  BoardTable table;
  // Four pieces of 16 to make, and 6 swipes that merge for the second star.
  table.Play("8 8 . . / 8 8 . . / 2 2 . . / 2 . . 2", "goals 4 x 16; stars 6 5");
  // Goals fill up to half of the bar and merging swipes up to a quarter. The first swipe makes two
  // of four 16s and is one merging swipe of six: 0.25 + 0.0417 = 0.2917. The last one joins the
  // two 4s left in one column, the second merging swipe: 0.25 + 0.0833 = 0.3333.
  const struct {
    BoardMove Swipe;
    float Point;
  } steps[] = {
      // Two goals met and two other merges, in one swipe.
      {Left, 2.f / 4 * 0.5f + 1.f / 6 * 0.25f},
      // Nothing merges.
      {Right, 2.f / 4 * 0.5f + 1.f / 6 * 0.25f},
      {Up, 2.f / 4 * 0.5f + 2.f / 6 * 0.25f},
  };
  for (const auto& [swipe, point] : steps) {
    table.Swipe(swipe);
    EXPECT_THAT(StarPoint(), FloatEq(point)) << table.Picture();
  }
  EXPECT_EQ(Stars().GetTotalStar(), 1);
}

TEST(MetersInPlay, AWinWithAllGoalsAndSwipesButNoMovesLeftEarnsOneStar) {
  // The single swipe meets the goal (0.5) and the one merging swipe asked for (0.25). The last
  // quarter is for moves left, out of 5: 1 move leaves none, 2 leave one for 0.05, and 6 leave
  // five for the full 0.25.
  const struct {
    int Moves;
    float Point;
    int Stars;
  } cases[] = {
      // Exactly three quarters is one star.
      {1, 0.75f, 1},
      {2, 0.75f + 0.25f / 5, 2},
      {6, 1, 3},
  };
  for (const auto& [moves, point, stars] : cases) {
    // A new table starts the game afresh, so no case inherits the meters of the one before.
    BoardTable table;
    table.Play("2 2 . . / . . . . / . . . . / . . . .",
               "goals 1 x 4; stars 1 5; moves " + std::to_string(moves));
    table.Swipe(Left);
    EXPECT_TRUE(GameDirector::Instance().GameController().IsWin()) << moves;
    EXPECT_THAT(StarPoint(), FloatEq(point)) << moves;
    EXPECT_EQ(Stars().GetTotalStar(), stars) << moves;
  }
}

TEST(MetersInPlay, ASwipeWithTwoMergesIsAComboOnTheBar) {
  BoardTable table;
  table.Play("2 2 . . / 4 4 . . / 8 . . . / . . . .", "goals 1 x 64");
  // Started after Play, so that actions posted while the level was set up stay out of the log.
  UIActionLog& log = UIActionLog::Start();
  const auto takeMeters = [&log] { return log.Take({UIAction::ShowComboFx, UIAction::ComboPointChange}); };
  const float need = GameDirector::Instance().ComboHandler().PointsNeeded();
  table.Swipe(Left);
  // A combo of two earns the first entry of the point table, as a share of the points needed for a
  // full bar.
  const float fill = ComboHandler::BuiltInComboPoint.front() / need;
  EXPECT_THAT(takeMeters(), testing::ElementsAre("ShowComboFx?combo=2", "ComboPointChange?point=" +
                                                                            Query::Pair("", fill).substr(1)));
  // The first swipe left 4, 8, 8 in the first column. This one joins only the 8s, and a single
  // merge is no combo. The empty result also relies on the first take having emptied the log.
  table.Swipe(Up);
  EXPECT_THAT(takeMeters(), testing::IsEmpty()) << table.Picture();
}

class ChargesInPlay : public testing::Test {
 protected:
  static AbilityHandler& Abilities() { return GameDirector::Instance().AbilityHandler(); }
  // Throws if the skill has no entry, so a missing charge cannot pass for a count of 0.
  static int ChargesOf(Skill skill) { return Abilities().CardSkillInventory.at(skill); }
  // As the skill buttons and the skill guide post them.
  static void Cast(Skill skill, int id) { Post(BoardAction::Ability, FromCard(skill, id)); }
  static void Confirm(Skill skill, int id) { Post(BoardAction::OkSkill, FromCard(skill, id)); }
  static std::vector<std::string> FromCard(Skill skill, int id) {
    return {Query::Pair("skill", skill), Query::Pair("id", id), Query::Pair("fromCard", true)};
  }

  BoardTable _table;
};

TEST_F(ChargesInPlay, OneCastUsesOneCharge) {
  _table.Play("2 4 8 . / 16 32 . . / . . . . / . . . .");
  for (const Skill skill : {Skill::Swap, Skill::Shuffle, Skill::GainOne})
    Post(BoardAction::AddCardSkill, {Query::Pair("skill", skill), Query::Pair("amount", 2)});
  // Set directly, because a FiveMove card would take effect at once and store no charge.
  Abilities().UpdateCardSkillInventory(Skill::FiveMove, 2);

  // The guide confirms a shuffle, and then its payment confirms it again.
  Cast(Skill::Shuffle, 2);
  Confirm(Skill::Shuffle, 2);
  _table.Driver().Settle();
  EXPECT_EQ(ChargesOf(Skill::Shuffle), 1);

  Cast(Skill::Swap, 1);
  Confirm(Skill::Swap, 1);
  // Both pieces are chosen before the board settles. The expected picture differs from the one
  // played only in that the 2 at 0,0 and the 32 at 1,1 have traded places.
  for (const auto& [row, col] : {std::pair{0, 0}, std::pair{1, 1}})
    Post(BoardAction::SelectObj, {Query::Pair("row", row), Query::Pair("col", col)});
  _table.Driver().Settle();
  EXPECT_EQ(ChargesOf(Skill::Swap), 1);
  EXPECT_EQ(_table.Picture(), "32 4 8 . / 16 2 . . / . . . . / . . . .");

  // More moves are never used up.
  Cast(Skill::FiveMove, 4);
  _table.Driver().Settle();
  EXPECT_EQ(ChargesOf(Skill::FiveMove), 2);
  // GainOne was never cast, so its 2 charges show that the other casts used only their own.
  EXPECT_EQ(ChargesOf(Skill::GainOne), 2);
}

}  // namespace
}  // namespace board_test
