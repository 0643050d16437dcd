#include "board/ability_handler.h"
#include "board/combo_handler.h"
#include "core/game_director.h"
#include "engine/scene/scene.h"
#include "services/analytics_manager.h"
#include "started_game.h"
#include "support/web_server.h"

namespace board_test {
namespace {

using namespace Core;
using testing::ElementsAre;
using testing::FloatEq;

// The server of remote values, which holds its answer until the test lets it go.
struct HeldValues {
  HeldValues() {
    Server.Serve("/values", support::Reply{.Body = R"({
      "AddCardSkillBeginLevel": [{"Level": 2, "RewardSkills": [{"SkillId": 3, "Amount": 2}, {"SkillId": 1}]}],
      "ComboLevel": [4],
      "ComboPoint": [1, 2, 3, 4]})",
                                           .Manner = support::Manner::Held});
  }

  support::WebServer Server;
};

class LateRemoteValues : private HeldValues, public StartedGame {
 protected:
  LateRemoteValues() : StartedGame({.ConfigUrl = Server.Url("/values")}) {}

  void ReleaseValues() {
    Server.Release();
    ASSERT_TRUE(support::StepUntil(App(), [] { return AnalyticsManager::RemoteConfigLoaded(); }));
  }
  static const std::map<Skill, int>& Charges() {
    return GameDirector::Instance().AbilityHandler().CardSkillInventory;
  }
  void StartLevel(int level) {
    Post(UserDataAction::ChangeLevel, {Query::Pair("level", level)});
    Post(UIAction::Play);
    ForgetPosted();
  }
  // What a combo of that size fills of the first built-in bar.
  static float BuiltInFill(int combo) {
    return static_cast<float>(ComboHandler::BuiltInComboPoint.at(combo - ComboHandler::SmallestCombo)) /
           ComboHandler::BuiltInFullComboPoint.front();
  }
  std::vector<float> ComboAfter(int merges) {
    for (int merge = 0; merge < merges; ++merge)
      Post(BoardAction::MergeAt, {Query::Pair("row", 0), Query::Pair("col", merge)});
    Post(BoardAction::DispatchCompleted);
    std::vector<float> points;
    for (const std::string& query : TakePosted(UIAction::ComboPointChange))
      points.push_back(Query::GetFloat("point", query));
    return points;
  }
};

TEST_F(LateRemoteValues, ChargesAndTheComboBarFollowThemOnlyOnceTheyAreReady) {
  ASSERT_FALSE(AnalyticsManager::RemoteConfigLoaded());
  for (const int level : {1, 2}) {
    StartLevel(level);
    EXPECT_TRUE(Charges().empty()) << level;
  }
  EXPECT_THAT(ComboAfter(3), ElementsAre(FloatEq(BuiltInFill(3))));

  ReleaseValues();
  StartLevel(1);
  EXPECT_TRUE(Charges().empty());
  // A grant without an amount grants nothing.
  StartLevel(2);
  EXPECT_EQ(Charges(), (std::map<Skill, int>{{Skill::GainOne, 2}}));
  // One bar of 4 points, which repeats; a combo of 3 earns 2 and one of 5 earns 4.
  EXPECT_THAT(ComboAfter(3), ElementsAre(FloatEq(0.5f)));
  EXPECT_THAT(ComboAfter(5), ElementsAre(1, 0));
  EXPECT_THAT(ComboAfter(2), ElementsAre(FloatEq(0.25f)));
}

// They read the values when the values are announced, and at no other time: a skill inventory and a combo bar
// made afterwards keep their own until the next announcement.
TEST_F(LateRemoteValues, HandlersMadeAfterTheAnnouncementWaitForTheNextOne) {
  ReleaseValues();
  GameDirector& director = GameDirector::Instance();
  director.AbilityHandler().Node().Destroy();
  director.ComboHandler().Node().Destroy();
  engine::Scene::DestroyDoomed();
  director._abilityHandler = engine::Scene::Root().AddChild("LateAbilities").Add<AbilityHandler>();
  director._comboHandler = engine::Scene::Root().AddChild("LateCombo").Add<ComboHandler>();

  StartLevel(2);
  EXPECT_TRUE(Charges().empty());
  EXPECT_THAT(ComboAfter(3), ElementsAre(FloatEq(BuiltInFill(3))));

  GameDirector::Events().HandleEvent(OnRemoteConfigReadyEvent{});
  StartLevel(2);
  EXPECT_EQ(Charges(), (std::map<Skill, int>{{Skill::GainOne, 2}}));
  EXPECT_THAT(ComboAfter(3), ElementsAre(FloatEq(0.5f)));
}

}  // namespace
}  // namespace board_test
