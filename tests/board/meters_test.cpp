#include "board/combo_handler.h"
#include "board/star_reward_handler.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "started_game.h"
#include "ui/gui_manager.h"

namespace board_test {
namespace {

using namespace Core;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatEq;
using testing::IsEmpty;

class Meters : public StartedGame {
 protected:
  Meters() { StartLevel(); }

  void StartLevel() {
    Post(UIAction::Play);
    ForgetPosted();
  }
  // One swipe that merged `merges` pairs.
  static void Step(int merges) {
    for (int merge = 0; merge < merges; ++merge)
      Post(BoardAction::MergeAt, {Query::Pair("row", merge / 4), Query::Pair("col", merge % 4)});
    Post(BoardAction::DispatchCompleted);
  }
  std::vector<int> TakeComboFx() {
    std::vector<int> combos;
    for (const std::string& query : TakePosted(UIAction::ShowComboFx))
      combos.push_back(Query::GetInt("combo", query));
    return combos;
  }
  // The bar as it ships: the points that fill it at a level, the last one repeating, and those of a combo.
  static float Need(std::size_t level) {
    const auto& needs = ComboHandler::BuiltInFullComboPoint;
    return static_cast<float>(needs[std::min(level, needs.size() - 1)]);
  }
  static float PointsOf(int combo) {
    return static_cast<float>(ComboHandler::BuiltInComboPoint.at(combo - ComboHandler::SmallestCombo));
  }
  // The points that the actions of that kind carried.
  std::vector<float> TakePoints(UIAction action) {
    std::vector<float> points;
    for (const std::string& query : TakePosted(action)) points.push_back(Query::GetFloat("point", query));
    return points;
  }
};

TEST_F(Meters, AComboIsTwoMergesOrMoreInOneSwipe) {
  // The effect shows a combo's size and the combo earns the points of that size, up to the largest.
  for (const int merges : {0, 1, 2, 3, ComboHandler::LargestCombo, ComboHandler::LargestCombo + 1, 16}) {
    const int size = std::min(merges, ComboHandler::LargestCombo);
    StartLevel();
    Step(merges);
    Step(2);
    std::vector<int> fx;
    if (merges >= 2) fx.push_back(size);
    fx.push_back(2);
    EXPECT_EQ(TakeComboFx(), fx) << merges << " merges";
    const float points = merges < 2 ? 0 : PointsOf(size);
    std::vector<float> fill{(points + PointsOf(2)) / Need(0)};
    if (points > 0) fill.insert(fill.begin(), points / Need(0));
    EXPECT_THAT(TakePoints(UIAction::ComboPointChange), testing::Pointwise(FloatEq(), fill))
        << merges << " merges";
  }
}

TEST_F(Meters, AFullBarMovesToTheNextLevelAndLosesWhatIsAbove) {
  // Swipes of four merges up to the first swipe that fills the bar, which loses what goes above it.
  std::vector<float> fills;
  float points = 0;
  for (; points + PointsOf(4) < Need(0); points += PointsOf(4)) {
    Step(4);
    fills.push_back((points + PointsOf(4)) / Need(0));
  }
  EXPECT_THAT(TakePoints(UIAction::ComboPointChange), testing::Pointwise(FloatEq(), fills));
  Step(4);
  EXPECT_THAT(TakePoints(UIAction::ComboPointChange), ElementsAre(1, 0));
  Step(2);
  EXPECT_THAT(TakePoints(UIAction::ComboPointChange), ElementsAre(FloatEq(PointsOf(2) / Need(1))));

  // Each bar needs its own points; the last one repeats.
  StartLevel();
  for (std::size_t level = 0; level <= ComboHandler::BuiltInFullComboPoint.size(); ++level) {
    const float need = Need(level);
    for (float filled = 0; filled < need; filled += PointsOf(5)) Step(5);
    const std::vector<float> points = TakePoints(UIAction::ComboPointChange);
    ASSERT_THAT(points, testing::SizeIs(testing::Ge(2))) << need;
    EXPECT_THAT(points.front(), FloatEq(std::min(1.f, PointsOf(5) / need))) << need;
    EXPECT_THAT(std::vector(points.end() - 2, points.end()), ElementsAre(1, 0)) << need;
  }
}

TEST_F(Meters, ALevelStartEmptiesTheBarAndTheTutorialCanFillIt) {
  Step(4);
  Post(BoardAction::MergeAt, {"row=0", "col=0"});
  StartLevel();
  Step(1);
  EXPECT_THAT(TakeComboFx(), IsEmpty());
  GameDirector::Instance().ComboHandler().SetupComboPoint(50);
  Step(2);
  EXPECT_THAT(TakePoints(UIAction::ComboPointChange),
              ElementsAre(FloatEq(0.5f), FloatEq(0.5f + PointsOf(2) / Need(0))));
}

TEST_F(Meters, StarsComeFromSwipesThatMergedAndFromMovesLeft) {
  // The first level needs 4 swipes that merge and 5 moves left. Without a board built, every goal counts as
  // met.
  const auto level = GameDataManager::LevelDefinition();
  ASSERT_EQ(level->StarRewardDefinition->SucceedMoveNeed, 4);
  ASSERT_EQ(level->StarRewardDefinition->MoveLeftNeed, 5);
  StarRewardHandler& stars = GameDirector::Instance().StarRewardHandler();
  const struct {
    int SwipesThatMerged, SwipesWithout, MovesLeft;
    float Point;
    int Stars;
  } cases[] = {
      {0, 3, 0, 0.5f, 1},    {2, 1, 0, 0.625f, 1}, {4, 0, 0, 0.75f, 1}, {4, 2, 1, 0.8f, 2},
      {3, 0, 5, 0.9375f, 2}, {4, 0, 5, 1, 3},      {9, 0, 20, 1, 3},
  };
  for (const auto& [merged, without, movesLeft, point, starCount] : cases) {
    StartLevel();
    for (int swipe = 0; swipe < merged; ++swipe) Step(1);
    for (int swipe = 0; swipe < without; ++swipe) Step(0);
    EXPECT_THAT(TakePoints(UIAction::StarRewardChange), testing::SizeIs(merged + without));
    if (movesLeft > 0) {
      stars.SetCountMoveLeft(movesLeft - 1);
      stars.CountMoveLeft();
      EXPECT_THAT(TakePoints(UIAction::StarRewardChange), testing::SizeIs(2));
    }
    EXPECT_THAT(GUIManager::State().StarRewardPoint, FloatEq(point)) << merged << " " << movesLeft;
    EXPECT_EQ(stars.GetTotalStar(), starCount) << merged << " " << movesLeft;
  }
}

}  // namespace
}  // namespace board_test
