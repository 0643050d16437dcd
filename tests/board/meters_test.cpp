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
  // The points that the actions of that kind carried.
  std::vector<float> TakePoints(UIAction action) {
    std::vector<float> points;
    for (const std::string& query : TakePosted(action)) points.push_back(Query::GetFloat("point", query));
    return points;
  }
};

TEST_F(Meters, AComboIsTwoMergesOrMoreInOneSwipe) {
  const struct {
    int Merges;
    std::vector<int> ComboFx;
    float Points;
  } cases[] = {
      {0, {}, 0}, {1, {}, 0}, {2, {2}, 1}, {3, {3}, 1}, {4, {4}, 2}, {5, {5}, 2}, {6, {5}, 2}, {16, {5}, 2},
  };
  for (const auto& [merges, comboFx, points] : cases) {
    StartLevel();
    Step(merges);
    Step(2);
    std::vector<int> fx = comboFx;
    fx.push_back(2);
    EXPECT_EQ(TakeComboFx(), fx) << merges << " merges";
    // The bar of the first level fills at 6 points.
    std::vector<float> fill{(points + 1) / 6};
    if (points > 0) fill.insert(fill.begin(), points / 6);
    EXPECT_THAT(TakePoints(UIAction::ComboPointChange), testing::Pointwise(FloatEq(), fill))
        << merges << " merges";
  }
}

TEST_F(Meters, AFullBarMovesToTheNextLevelAndLosesWhatIsAbove) {
  for (int swipe = 0; swipe < 2; ++swipe) Step(4);
  EXPECT_THAT(TakePoints(UIAction::ComboPointChange), ElementsAre(FloatEq(2.f / 6), FloatEq(4.f / 6)));
  Step(2);
  Step(4);
  EXPECT_THAT(TakePoints(UIAction::ComboPointChange), ElementsAre(FloatEq(5.f / 6), 1, 0));
  Step(2);
  EXPECT_THAT(TakePoints(UIAction::ComboPointChange), ElementsAre(FloatEq(1.f / 7)));

  // The bars need 6, 7, 8, 9 and 10 points; the last one repeats.
  StartLevel();
  for (const int need : {6, 7, 8, 9, 10, 10}) {
    std::vector<float> points;
    for (int swipe = 0; swipe * 2 < need; ++swipe) Step(5);
    points = TakePoints(UIAction::ComboPointChange);
    ASSERT_THAT(points, testing::SizeIs(testing::Ge(2))) << need;
    EXPECT_THAT(points.front(), FloatEq(2.f / need)) << need;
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
  EXPECT_THAT(TakePoints(UIAction::ComboPointChange), ElementsAre(FloatEq(0.5f), FloatEq(4.f / 6)));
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
