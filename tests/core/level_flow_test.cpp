/*
 * Checks how a level is started, paused, won, lost and left, and the timing and refill values that
 * go with it. The first tests drive the controller in a bare scene and read the requests it posts.
 * The later ones start levels in the whole game, where StartWatch listens to the events and notes
 * each step as it happens. Where a list of events is compared, the notes are emptied after the
 * preparations, so that the list holds nothing but the events of the call under test.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "core_scene.h"
#include "engine/platform/log.h"
#include "playtest/level_run.h"
#include "support/game_run.h"
#include "support/ui_action_log.h"

namespace Core {
namespace {

using testing::ElementsAre;

// This scene has no board, so the director is not valid and the current level reads as 1. Levels are started
// in the whole game, further down.
using LevelFlow = CoreScene;

TEST_F(LevelFlow, StartsPausedAndPausesOrResumesOnRequest) {
  EXPECT_TRUE(_controller->IsPause());
  EXPECT_FALSE(_controller->IsWin());
  _controller->ResumeGame();
  EXPECT_FALSE(_controller->IsPause());
  _controller->PauseGame();
  EXPECT_TRUE(_controller->IsPause());
}

TEST_F(LevelFlow, AsksForTheLosePopupAtEveryLossAndLeavesTheWinAlone) {
  _controller->Win();
  // A win pauses the game too, so it is resumed first: the pause checked below is then the work of
  // Lose alone.
  _controller->ResumeGame();
  Posted.clear();
  _controller->Lose();
  EXPECT_TRUE(_controller->IsPause());
  // Lose does not remember that it has already asked, so a second call posts the popup again,
  // unlike Win, which reports once per level start.
  _controller->Lose();
  EXPECT_THAT(Posted, ElementsAre("ShowPopup?popup=PopupLoseInfo", "ShowPopup?popup=PopupLoseInfo"));
  EXPECT_TRUE(_controller->IsWin());
}

TEST_F(LevelFlow, MovesTheRecordToTheNextLevelAndStartsNothing) {
  // The record says 7 while the controller still reads its current level as 1. The next level is
  // counted from the controller's value, 1 + 1 = 2, and not from the record, which would give 8.
  Post(UserDataAction::ChangeLevel, {Query::Pair("level", 7)});
  Posted.clear();
  EXPECT_EQ(_controller->CurrentLevel(), 1);
  _controller->GoNextLevel();
  EXPECT_THAT(Posted, ElementsAre("ChangeLevel?level=2"));
  EXPECT_EQ(GameDirector::Instance().UserManager().UserLocalData()->CurrentLevel, 2);
}

TEST_F(LevelFlow, KeepsOneGoalPositionForEachSpriteName) {
  // The positions are static and may hold entries from earlier tests, so the size is compared with
  // what was there before. Three updates under two names add two entries, and the later position
  // of a name replaces the earlier one.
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
  // The negative difference comes out below as 100, not as 0.
  _controller->UpdateBaseLevelControlData(
      {.DiffPercent = -150, .TwoPercent = 40, .ThreePercent = 30, .FourPercent = 30});
  const LevelControlData& base = _controller->LevelControlData();
  // Each weight is bounded by those already written: 100 - 15 - 5, then 100 - 40 - 5, then 100 - 40 - 30.
  EXPECT_FLOAT_EQ(base.DiffPercent, 100);
  // The bounds come to 80, 55 and 30, so none of these three is cut. The last one just reaches its
  // bound, and together they make 100.
  EXPECT_FLOAT_EQ(base.TwoPercent, 40);
  EXPECT_FLOAT_EQ(base.ThreePercent, 30);
  EXPECT_FLOAT_EQ(base.FourPercent, 30);

  // At angle zero the current weights equal the base weights.
  _controller->UpdateLevelControlData(0);
  EXPECT_FLOAT_EQ(_controller->CurLVControlData().TwoPercent, 40);
  EXPECT_FLOAT_EQ(_controller->CurLVControlData().ThreePercent, 30);
  // A full turn takes the whole 40 from the first weight and gives 20 to each of the others, 30 +
  // 20 = 50, so the sum stays 100. The difference does not swing. The tolerance is needed because
  // the angle is a rounded float.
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
  // With no director to lead to a controller, the static getters answer with fixed values instead
  // of failing.
  EXPECT_FLOAT_EQ(GameController::GameSpeed(), 0.25f);
  EXPECT_FLOAT_EQ(GameController::UIAnimSpeed(), 0.5f);
  EXPECT_EQ(GameController::MergeEaseType(), engine::Easing::Linear);
  EXPECT_FALSE(GameDirector::IsValid());
}

TEST_F(LevelFlow, TimingIgnoresTheControllerWhileTheDirectorLacksAManager) {
  // These values differ from the fallbacks on purpose: a speed of 0.5 would give a step of 1, and
  // the UI value would read 1, if the controller were asked.
  _controller->_gameSpeed = 0.5f;
  _controller->_uiAnimSpeed = 1;
  _controller->_easeType = engine::Easing::OutCubic;
  EXPECT_FALSE(GameDirector::IsValid());
  EXPECT_FLOAT_EQ(GameController::GameSpeed(), 0.25f);
  EXPECT_FLOAT_EQ(GameController::UIAnimSpeed(), 0.5f);
  // Even this call on the controller itself ignores the field set above and gives a fallback, as
  // long as the director is not valid.
  EXPECT_EQ(_controller->EaseType(), engine::Easing::InOutQuint);
}

// What a level start has done, step by step, with the pooled board objects out at each step.
class StartWatch : public engine::Component {
 public:
  // Grows with each event received; tests empty it right before the call they examine.
  std::vector<std::string> Steps;

 protected:
  void OnCreate() override {
    GameDirector::Events().AddEventHandler<&StartWatch::OnUserData>(this);
    GameDirector::Events().AddEventHandler<&StartWatch::OnUIAction>(this);
    GameDirector::Events().AddEventHandler<&StartWatch::OnState>(this);
  }
  void OnDestroy() override {
    // The handlers are bound to this component, so they must be removed before it goes, or a later
    // event would call into a destroyed object.
    GameDirector::Events().RemoveEventHandler<&StartWatch::OnState>(this);
    GameDirector::Events().RemoveEventHandler<&StartWatch::OnUIAction>(this);
    GameDirector::Events().RemoveEventHandler<&StartWatch::OnUserData>(this);
  }

 private:
  static int BoardObjectsOut() {
    return static_cast<int>(std::ranges::count_if(
        GameDirector::Instance().SpawnManager().ActiveObjects(), [](const Handle<ObjectToPool>& obj) {
          // Widgets are left out of the count because a level start does not return them to their
          // pools; with them the count could not fall to 0.
          return dynamic_cast<const UIObjectToPool*>(obj.Get()) == nullptr;
        }));
  }
  void OnUserData(const UserDataActionEvent& event) { Steps.push_back(event.QueryStr); }
  void OnUIAction(const UIActionEvent& event) {
    // The count is taken while the event is being handled, so it shows the state of the pools at
    // that very moment and not at the end of the start.
    if (event.UIActionType == UIAction::Play)
      Steps.push_back("Play, out " + std::to_string(BoardObjectsOut()));
    if (event.UIActionType == UIAction::ShowPopup) Steps.push_back(event.QueryStr);
  }
  void OnState(const GameStateEvent& event) {
    Steps.push_back(NameOf(event.State) + ", out " + std::to_string(BoardObjectsOut()));
  }
};

// The whole game at its home page, on level 1, whose entry costs 100 coins.
class LevelStart : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(_game.ReachHome());
    // The tests below rely on this price: 250 coins leave 150, and 99 are one too few.
    ASSERT_EQ(GameDataManager::LevelDefinition()->Cost, 100);
  }

  static GameController& Game() { return GameDirector::Instance().GameController(); }
  static UserLocalData Record() { return GameDirector::Instance().UserManager().UserLocalData().value(); }
  static void SetCoins(std::int64_t coins) {
    // The event carries a difference and not a total: to get from 400 to 250 it posts -150. The
    // watcher notes this event as well, so its steps are cleared afterwards.
    Post(UserDataAction::ChangeCoin,
         {Query::Pair("coin", static_cast<int>(coins - Record().Coin)), Query::Pair("source", "shopFree")});
  }
  // A level is under way, and lost: the lose popup offers to play it again.
  void PlayAndLose() {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(_game.Play());
    Game().Lose();
  }
  static std::string OnTheBoard() { return "Playing, out " + std::to_string(BoardObjects); }

  // Declared before `_watch`, because members are initialised in order and the watcher is added to
  // the scene of the running game.
  support::GameRun _game;
  StartWatch& _watch = engine::Scene::Root().AddChild("StartWatch").Add<StartWatch>();
  // A 4 x 4 board: its tiles, the contents of its cells and the ground under them.
  static constexpr int BoardObjects = 3 * 16;
};

TEST_F(LevelStart, PaysThenClearsThePoolsThenPostsPlayThenBuildsTheBoardThenPlays) {
  PlayAndLose();
  SetCoins(250);
  _watch.Steps.clear();
  Game().PlayGame();
  // The counts prove the order: 0 objects at Play means that the old board has already been
  // returned, and 48 at Playing means that the new one stands before the state changes.
  EXPECT_THAT(_watch.Steps,
              ElementsAre("ChangeCoin?coin=-100&source=purchaseLevel", "Play, out 0", OnTheBoard()));
  EXPECT_EQ(Record().Coin, 150);
  EXPECT_FALSE(Game().IsPause() || Game().IsWin());
}

TEST_F(LevelStart, WithTooFewCoinsOnlyOpensTheShop) {
  PlayAndLose();
  SetCoins(99);
  _watch.Steps.clear();
  // A copy of the list from before the call. Its being equal afterwards shows that a refused start
  // neither returns nor takes a single object.
  const std::vector<Handle<ObjectToPool>> out = GameDirector::Instance().SpawnManager().ActiveObjects();
  Game().PlayGame();
  EXPECT_THAT(_watch.Steps, ElementsAre("ShowPopup?popup=PopupShop"));
  EXPECT_EQ(Record().Coin, 99);
  EXPECT_TRUE(Game().IsPause());
  EXPECT_FALSE(Game().IsWin());
  EXPECT_EQ(GameDirector::Instance().SpawnManager().ActiveObjects(), out);
  // The state is still that of the lost level, which stays paused behind the shop.
  EXPECT_EQ(GameDirector::Instance().GameState(), GameState::Playing);
}

TEST_F(LevelStart, OfAGivenLevelChangesTheRecordFirstAndChargesNothing) {
  // Moves the record away from 3 first, so that the change made by the start can be seen.
  Post(UserDataAction::ChangeLevel, {Query::Pair("level", 7)});
  const std::int64_t coins = Record().Coin;
  _watch.Steps.clear();
  Game().PlayGameAtLevel(3);
  // Only the beginning of the last step is compared, because level 3 need not have a board of the
  // same size as level 1.
  EXPECT_THAT(_watch.Steps,
              ElementsAre("ChangeLevel?level=3", "Play, out 0", testing::StartsWith("Playing")));
  EXPECT_EQ(Record().CurrentLevel, 3);
  EXPECT_EQ(Record().Coin, coins);
  EXPECT_EQ(GameDataManager::LevelDefinition()->LevelName, "3");
}

TEST_F(LevelStart, ReportsAWinOncePerLevelStart) {
  auto& log = support::UIActionLog::Start();
  ASSERT_TRUE(_game.Play());
  Game().Win();
  Game().Win();
  EXPECT_THAT(log.Take({UIAction::ShowWinCalculating}), ElementsAre("ShowWinCalculating?"));
  EXPECT_TRUE(Game().IsWin() && Game().IsPause());
  // Starting a level clears both flags, and with them the guard that kept the second win above
  // silent. Take has emptied the log in between, so the next list holds only the new report.
  Game().PlayGameAtLevel(1);
  EXPECT_FALSE(Game().IsWin() || Game().IsPause());
  Game().Win();
  EXPECT_THAT(log.Take({UIAction::ShowWinCalculating}), ElementsAre("ShowWinCalculating?"));
}

// After the last level the player goes on in the middle of the range.
TEST_F(LevelStart, TheNextLevelIsTheFollowingOneOrHalfOfItPastTheLast) {
  const int last = playtest::CountLevels();
  // Makes sure that 12 to 13 is an ordinary step and does not touch the end of the range.
  ASSERT_GT(last, 13);
  ASSERT_EQ(GameDataManager::LoadLevelDefinition(last + 1), nullptr);
  struct Case {
    int Current, Next;
  };
  // Past the last level the following number is halved, and the division drops the remainder: if
  // the last level were 40, the player would go on at 41 / 2 = 20.
  for (const Case c : {Case{0, 1}, {12, 13}, {last - 1, last}, {last, (last + 1) / 2}}) {
    Post(UserDataAction::ChangeLevel, {Query::Pair("level", c.Current)});
    Game().GoNextLevel();
    EXPECT_EQ(Record().CurrentLevel, c.Next) << c.Current;
  }
}

TEST_F(LevelStart, TimingFollowsTheDirectorsController) {
  GameController& controller = Game();
  controller._uiAnimSpeed = 0.7f;
  controller._easeType = engine::Easing::InSine;
  controller._mergeEaseType = engine::Easing::OutBack;
  EXPECT_FLOAT_EQ(GameController::UIAnimSpeed(), 0.7f);
  EXPECT_EQ(controller.EaseType(), engine::Easing::InSine);
  EXPECT_EQ(GameController::MergeEaseType(), engine::Easing::OutBack);
  // A higher speed gives a shorter step; both pairs fit 0.5 / speed: 0.5 / 2 = 0.25 and 0.5 / 0.5
  // = 1.
  for (const auto& [speed, step] : {std::pair{2.f, 0.25f}, {0.5f, 1.f}}) {
    controller._gameSpeed = speed;
    EXPECT_FLOAT_EQ(GameController::GameSpeed(), step) << speed;
  }
}

}  // namespace
}  // namespace Core
