#include <gmock/gmock.h>

#include <numbers>

#include "core_scene.h"
#include "engine/platform/log.h"

namespace Core {
namespace {

using testing::ElementsAre;

// This scene has no board, so the director is not valid: a level start goes as far as the board and stops
// there, and the current level reads as 1.
using LevelFlow = CoreScene;

TEST_F(LevelFlow, StartsPausedAndPausesOrResumesOnRequest) {
  EXPECT_TRUE(_controller->IsPause());
  EXPECT_FALSE(_controller->IsWin());
  _controller->ResumeGame();
  EXPECT_FALSE(_controller->IsPause());
  _controller->PauseGame();
  EXPECT_TRUE(_controller->IsPause());
}

TEST_F(LevelFlow, StartsAGivenLevelByChangingTheRecordFirstThenClearingThePoolsAndPostingPlay) {
  Post(UserDataAction::ChangeLevel, {Query::Pair("level", 7)});
  ObjectToPool& cell = Take("CellObject");
  ObjectToPool& widget = Take("GoalObj");
  _controller->Win();
  Posted.clear();

  EXPECT_THAT([this] { _controller->PlayGameAtLevel(3); },
              testing::ThrowsMessage<std::logic_error>("Absent: the BoardController"));
  EXPECT_THAT(Posted, ElementsAre("ChangeLevel?level=3", "Play?"));
  EXPECT_EQ(GameDirector::Instance().UserManager().UserLocalData()->CurrentLevel, 3);
  EXPECT_FALSE(_controller->IsPause() || _controller->IsWin());
  EXPECT_FALSE(IsTaken(cell));
  EXPECT_TRUE(IsTaken(widget));
}

TEST_F(LevelFlow, ReportsAWinOncePerLevelStart) {
  _controller->ResumeGame();
  _controller->Win();
  _controller->Win();
  EXPECT_THAT(Posted, ElementsAre("ShowWinCalculating?"));
  EXPECT_TRUE(_controller->IsWin() && _controller->IsPause());

  Posted.clear();
  EXPECT_THROW(_controller->PlayGameAtLevel(1), std::logic_error);
  _controller->Win();
  EXPECT_THAT(Posted, ElementsAre("ChangeLevel?level=1", "Play?", "ShowWinCalculating?"));
}

TEST_F(LevelFlow, AsksForTheLosePopupAtEveryLossAndLeavesTheWinAlone) {
  _controller->Win();
  _controller->ResumeGame();
  Posted.clear();
  _controller->Lose();
  EXPECT_TRUE(_controller->IsPause());
  _controller->Lose();
  EXPECT_THAT(Posted, ElementsAre("ShowPopup?popup=PopupLoseInfo", "ShowPopup?popup=PopupLoseInfo"));
  EXPECT_TRUE(_controller->IsWin());
}

TEST_F(LevelFlow, MovesTheRecordToTheNextLevelAndStartsNothing) {
  Post(UserDataAction::ChangeLevel, {Query::Pair("level", 7)});
  Posted.clear();
  EXPECT_EQ(_controller->CurrentLevel(), 1);
  _controller->GoNextLevel();
  EXPECT_THAT(Posted, ElementsAre("ChangeLevel?level=2"));
  EXPECT_EQ(GameDirector::Instance().UserManager().UserLocalData()->CurrentLevel, 2);
}

TEST_F(LevelFlow, KeepsOneGoalPositionForEachSpriteName) {
  const size_t before = GameController::GoalsPositions().size();
  GameController::UpdateGoalsPosition("goal-crate", {1, 2});
  GameController::UpdateGoalsPosition("goal-fog", {3, 4});
  GameController::UpdateGoalsPosition("goal-crate", {5, 6});
  EXPECT_EQ(GameController::GoalsPositions().size(), before + 2);
  EXPECT_EQ(GameController::GoalsPositions().at("goal-crate"), engine::Vec2(5, 6));
  EXPECT_EQ(GameController::GoalsPositions().count("Goal-Crate"), 0u);
}

TEST_F(LevelFlow, SwingsTheRefillWithTheLevelAndBoundsTheBaseWeights) {
  EXPECT_FLOAT_EQ(GameController::CalculateStep(5), 2);
  _controller->UpdateBaseLevelControlData(
      {.DiffPercent = -150, .TwoPercent = 40, .ThreePercent = 30, .FourPercent = 30});
  const LevelControlData& base = _controller->LevelControlData();
  // Each weight is bounded by those already written: 100 - 15 - 5, then 100 - 40 - 5, then 100 - 40 - 30.
  EXPECT_FLOAT_EQ(base.DiffPercent, 100);
  EXPECT_FLOAT_EQ(base.TwoPercent, 40);
  EXPECT_FLOAT_EQ(base.ThreePercent, 30);
  EXPECT_FLOAT_EQ(base.FourPercent, 30);

  _controller->UpdateLevelControlData(0);
  EXPECT_FLOAT_EQ(_controller->CurLVControlData().TwoPercent, 40);
  EXPECT_FLOAT_EQ(_controller->CurLVControlData().ThreePercent, 30);
  _controller->UpdateLevelControlData(2 * std::numbers::pi_v<float>);
  EXPECT_NEAR(_controller->CurLVControlData().TwoPercent, 0, 1e-4);
  EXPECT_NEAR(_controller->CurLVControlData().ThreePercent, 50, 1e-4);
  EXPECT_NEAR(_controller->CurLVControlData().FourPercent, 50, 1e-4);
  EXPECT_FLOAT_EQ(_controller->CurLVControlData().DiffPercent, 100);

  _controller->SetWinValue(2048);
  EXPECT_TRUE(_controller->CheckIsWin(2048));
  EXPECT_FALSE(_controller->CheckIsWin(1024));
}

TEST(GlobalTiming, FallsBackToBuiltInValuesWithoutAValidDirector) {
  const engine::Application application;
  EXPECT_FLOAT_EQ(GameController::GameSpeed(), 0.25f);
  EXPECT_FLOAT_EQ(GameController::UIAnimSpeed(), 0.5f);
  EXPECT_EQ(GameController::MergeEaseType(), engine::Easing::Linear);
  EXPECT_FALSE(GameDirector::IsValid());
}

TEST_F(LevelFlow, TimingIgnoresTheControllerWhileTheDirectorLacksAManager) {
  _controller->_gameSpeed = 0.5f;
  _controller->_uiAnimSpeed = 1;
  _controller->_easeType = engine::Easing::OutCubic;
  EXPECT_FALSE(GameDirector::IsValid());
  EXPECT_FLOAT_EQ(GameController::GameSpeed(), 0.25f);
  EXPECT_FLOAT_EQ(GameController::UIAnimSpeed(), 0.5f);
  EXPECT_EQ(_controller->EaseType(), engine::Easing::InOutQuint);
}

}  // namespace
}  // namespace Core
