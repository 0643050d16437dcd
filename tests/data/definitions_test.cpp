/*
 * Checks the value types behind boards, goals and levels without starting an application.
 * Abilities and debuff attributes are tested as bit flags, and the comparisons show which fields
 * matter for equality, order and printed text. The override tests lay a row over a level, mostly
 * through Tuned, which starts from the same level on each call, so a kept value can be told from a
 * replaced one.
 */
#include <gmock/gmock.h>

#include "data/definitions/board_object_definition.h"
#include "data/definitions/debuff_definition.h"
#include "data/definitions/level_definition_override.h"

namespace Core {
namespace {

using testing::ElementsAre;

TEST(Definitions, CombineAbilitiesIntoFlagsWhoseEmptySetIsNone) {
  BoardObjectDefinition kind;
  EXPECT_EQ(kind.Size, CellSize::One);
  EXPECT_EQ(kind.GetAbilitiesInBit(), CellAbility::None);
  kind.Abilities = {CellAbility::Merge, CellAbility::Breakable};
  EXPECT_EQ(static_cast<int>(kind.GetAbilitiesInBit()), 34);
  EXPECT_EQ(static_cast<int>(DebuffAtts::IsLockMove | DebuffAtts::IsDestroyNearBy), 12);

  const DebuffDefinition debuff(3, CellAbility::Chain, 2, DebuffAtts::IsLockMove | DebuffAtts::IsLockLvlUp,
                                4);
  EXPECT_TRUE(debuff.IsHaveAttribute(DebuffAtts::IsLockMove | DebuffAtts::IsLockLvlUp));
  // One shared flag is not enough: IsLockMove is set here, but the answer is true only if every
  // flag asked for is set.
  EXPECT_FALSE(debuff.IsHaveAttribute(DebuffAtts::IsLockMove | DebuffAtts::IsDestroyNearBy));
}

TEST(Definitions, CompareAndPrintAsLogsExpect) {
  const BoardObjectDefinition crate(12, 1, CellSize::One, "crate", "", "", "", {});
  const BoardObjectDefinition renamed(12, 8, {2, 2}, "wreck", "", "", "", {});
  EXPECT_EQ(crate, renamed);
  EXPECT_EQ(crate.ToString(), "(crate_12)");
  EXPECT_EQ(crate.GetHashCode(), 12);

  const GoalDefinition goal{GoalType::DebuffFx, 4, 3};
  // The amount, 3 against 99, plays no part in equality, so a test that cares about it has to
  // compare it separately.
  EXPECT_EQ(goal, (GoalDefinition{GoalType::DebuffFx, 4, 99}));
  EXPECT_NE(goal, (GoalDefinition{GoalType::Enviroment, 4, 3}));
  EXPECT_EQ(goal.GetHashCode(), 5);
  EXPECT_EQ(goal.ToString(), "DebuffFx: 4");
  EXPECT_EQ(GoalDefinition().Id, -1);
  EXPECT_EQ(GoalDefinition().Amount, 9999);

  EXPECT_EQ(DebuffDefinition(2, CellAbility::Water, 3, DebuffAtts::None, 5).ToString(), "2_Water_3_5");

  // Sizes order by their sums alone.
  const CellSize wide{2, 1}, tall{1, 2};
  // Both sums are 3, so neither size is smaller, yet they are unequal: two failed comparisons do
  // not prove equality.
  EXPECT_FALSE(wide == tall);
  EXPECT_FALSE(wide < tall);
  EXPECT_FALSE(wide > tall);
  EXPECT_TRUE(CellSize::One < wide);
  EXPECT_EQ(wide.ToString(), "(2,1)");
}

// The row is taken by value: ApplyOverride also edits the row it is called on, and this way the
// caller's copy stays as written and can be applied again.
LevelDefinition Tuned(LevelDefinitionOverride row) {
  LevelDefinition level;
  level.Cost = 150;
  level.Goals = {{GoalType::BoardObject, 4, 3}};
  level.StarRewardDefinition = StarRewardDefinition{8, 6};
  level.LevelControlData = LevelControlData{};
  level.ExtraCoinReward = 900;
  return row.ApplyOverride(level);
}

TEST(Definitions, OverrideOnlyWhatARowGivesInFull) {
  LevelDefinitionOverride row{.LevelName = "4", .Cost = 0, .LimitMoves = 24, .CoinReward = 250};
  const LevelDefinition bare = Tuned(row);
  // Zero is a given value and replaces the 150, whereas the goals, which the row leaves out, stay.
  EXPECT_EQ(bare.Cost, 0);
  EXPECT_EQ(bare.LimitMoves, 24);
  EXPECT_EQ(bare.CoinReward, 250);
  EXPECT_EQ(bare.ExtraCoinReward, 0);
  EXPECT_THAT(bare.Goals, ElementsAre(GoalDefinition{GoalType::BoardObject, 4, 3}));
  EXPECT_EQ(bare.StarRewardDefinition->SucceedMoveNeed, 8);
  EXPECT_THAT(bare.LevelControlData->RandomObjectIds, ElementsAre(1, 2, 3));

  row.GoalType_2 = GoalType::Enviroment;
  row.GoalId_2 = 2;
  row.GoalAmount_2 = 8;
  // Goal 2 has a type, an id and an amount, but goal 3 has only an id and is left out. The goals
  // that remain replace the level's list instead of joining it.
  row.GoalId_3 = 5;
  row.SucceedMoveNeed = 10;
  const LevelDefinition goals = Tuned(row);
  EXPECT_THAT(goals.Goals, ElementsAre(GoalDefinition{GoalType::Enviroment, 2, 8}));
  EXPECT_EQ(goals.Goals[0].Amount, 8);
  EXPECT_EQ(goals.StarRewardDefinition->SucceedMoveNeed, 8);
  // SucceedMoveNeed alone changed nothing; with both needs given, the row's reward takes over.
  row.MoveLeftNeed = 3;
  EXPECT_EQ(Tuned(row).StarRewardDefinition->MoveLeftNeed, 3);
}

TEST(Definitions, OverrideTheRefillOnlyWithWeightsOfAHundred) {
  // A row replaces the refill if Diff lies in 0 to 100 and the three weights add up to 100: 80 +
  // 15 + 5 does, 80 + 15 + 4 = 99 does not. NaN compares false with everything, so a check for
  // values outside the range would let it through.
  const struct {
    float Diff, Two, Three, Four;
    bool Replaces;
  } cases[] = {
      {50, 80, 15, 5, true},
      {0, 100, 0, 0, true},
      {100, 33.3f, 33.3f, 33.4f, true},
      {50, 80, 15, 4, false},
      {101, 80, 15, 5, false},
      {-1, 80, 15, 5, false},
      {std::nanf(""), 80, 15, 5, false},
  };
  for (const auto& [diff, two, three, four, replaces] : cases) {
    LevelDefinitionOverride row{.DiffPercent = diff,
                                .TwoPercent = two,
                                .ThreePercent = three,
                                .FourPercent = four,
                                .RandomObjectIds = {0, 3, 0, 5}};
    const LevelDefinition level = Tuned(row);
    EXPECT_EQ(level.LevelControlData->TwoPercent, replaces ? two : 80) << diff << " " << four;
    const std::vector<int> drops = replaces ? std::vector{3, 5} : std::vector{1, 2, 3};
    EXPECT_EQ(level.LevelControlData->RandomObjectIds, drops);
  }
  LevelDefinitionOverride row{.TwoPercent = 100, .RandomObjectIds = {0, 3, 0, 5}};
  LevelDefinition level;
  row.ApplyOverride(level);
  EXPECT_THAT(row.RandomObjectIds, ElementsAre(3, 5));
  EXPECT_THAT(LevelDefinitionOverride::RemoveZeroArrayItem({0, 0}), testing::IsEmpty());
}

}  // namespace
}  // namespace Core
