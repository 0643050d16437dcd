/*
 * Plays the game against a local web server to check how fetched values reach the move reward, the
 * combo bar and the free charges of skills. A test with a server sets its answer first, then
 * starts a GameRun on that address, begins the UIActionLog and steps frames until Home. The
 * assertions read static accessors of the game, or post board actions and read back the logged
 * change of the bar. The built-in constants are the yardstick wherever no usable values arrive.
 */
#include "board/ability_handler.h"
#include "board/combo_handler.h"
#include "board/skill.h"
#include "services/analytics_manager.h"
#include "services/data_server.h"
#include "ui/hud/game_play_hud.h"

namespace services_test {
namespace {

using Core::AnalyticsManager;
using support::Manner;
using support::Reply;

// Each number has to differ from what a reader gives without the values, or the checks would prove
// little. The first points over the first need, 2 of 4, give a half-full bar after one swipe.
constexpr char Values[] = R"({"MoveReward": 77, "ComboLevel": [4, 5], "ComboPoint": [2, 2, 3, 3],
  "AddCardSkillBeginLevel": [{"Level": 1, "RewardSkills": [{"SkillId": 1, "Amount": 3}]}]})";

// The amount starts at 0, so a skill for which the handler writes nothing counts as having no free
// charges.
int FreeCharges(int skillId) {
  int amount = 0;
  GameRun::Director().AbilityHandler().TryToGetFreeSkillById(skillId, amount);
  return amount;
}

// What the combo bar shows after a swipe with two merges, as the board reports one.
float ComboBarAfterTwoMerges(const support::UIActionLog& actions) {
  using Core::BoardAction;
  Core::Post(BoardAction::MergeAt, {Core::Query::Pair("row", 0), Core::Query::Pair("col", 0)});
  Core::Post(BoardAction::MergeAt, {Core::Query::Pair("row", 0), Core::Query::Pair("col", 2)});
  Core::Post(BoardAction::DispatchCompleted);
  // Only the last change is read, so those that earlier swipes left in the log do not matter.
  const std::vector<std::string> moves = actions.Posted({Core::UIAction::ComboPointChange});
  if (moves.empty()) throw std::logic_error("The combo bar did not move");
  return Core::Query::GetFloat("point", moves.back());
}

// The same at the start of a level.
float ComboBarAfterFirstTwoMerges(const support::UIActionLog& actions) {
  // Play has to come first: the held case calls this twice in one run, and each call expects the
  // fill of a single swipe from an empty bar.
  Core::Post(Core::UIAction::Play);
  return ComboBarAfterTwoMerges(actions);
}

// The same with the bar as it ships.
float BuiltInFillOfTwoMerges() {
  using Core::ComboHandler;
  // The cast comes before the division, because dividing whole numbers would drop the fraction.
  return static_cast<float>(ComboHandler::BuiltInComboPoint.front()) /
         ComboHandler::BuiltInFullComboPoint.front();
}

struct RemoteValues : testing::TestWithParam<Manner> {
  engine::TempFolder Folder;
  support::WebServer Server;
};

// The values reach every reader, whether they come before the HUD's first frame or once the game is Home.
TEST_P(RemoteValues, ChangeTheRewardTheComboBarAndTheCharges) {
  Server.Serve("/values", Reply{.Body = Values, .Manner = GetParam()});
  GameRun game(Folder / "player", {.ConfigUrl = Server.Url("/values")});
  const auto& actions = support::UIActionLog::Start();
  ASSERT_TRUE(game.ReachHome());
  // A held answer stays at the server while the game gets Home, so the built-in values can be
  // checked first. The release must come before the wait below, which would otherwise run out of
  // time.
  if (GetParam() == Manner::Held) {
    EXPECT_EQ(Core::GamePlayHUD::RewardFactor(), Core::GamePlayHUD::BuiltInRewardFactor)
        << "the built-in value holds until the values come";
    EXPECT_FLOAT_EQ(ComboBarAfterFirstTwoMerges(actions), BuiltInFillOfTwoMerges());
    Server.Release();
  }
  // Both cases wait here, as reaching Home does not promise that the values have been read.
  ASSERT_TRUE(game.StepUntil([] { return AnalyticsManager::RemoteConfigLoaded(); }));

  EXPECT_EQ(Core::GamePlayHUD::RewardFactor(), 77);
  EXPECT_EQ(AnalyticsManager::GetConfigIntValue("MoveReward"), 77);
  EXPECT_FLOAT_EQ(ComboBarAfterFirstTwoMerges(actions), 2.f / 4);
  ASSERT_TRUE(game.Play());
  // Skill 1 is listed with an amount of 3 from level 1, the level of GameRun's default record.
  // Skill 2 is not listed and gets none.
  EXPECT_EQ(FreeCharges(1), 3);
  EXPECT_EQ(FreeCharges(2), 0);
}

INSTANTIATE_TEST_SUITE_P(Arriving, RemoteValues, testing::Values(Manner::Plain, Manner::Held),
                         [](const auto& info) { return info.param == Manner::Plain ? "Early" : "Late"; });

TEST(RemoteValuesFailing, LeaveTheBuiltInValuesForTheRun) {
  // Two refusals by status, one of them naming a delay, and a page that is not JSON where the
  // values should be.
  for (const Reply& failure : {Reply{.Status = 429, .Headers = {{"Retry-After", "30"}}}, Reply{.Status = 500},
                               Reply{.Body = "<html>sign in</html>"}}) {
    SCOPED_TRACE(failure.Status);
    engine::TempFolder folder;
    support::WebServer server;
    server.Serve("/values", failure);
    GameRun game(folder / "player", {.ConfigUrl = server.Url("/values")});
    const auto& actions = support::UIActionLog::Start();
    ASSERT_TRUE(game.ReachHome());
    // The request must have reached the server before the extra second starts, or the checks could
    // pass merely because nothing had been asked yet. That second also gives a repeated fetch time
    // to show in the count.
    ASSERT_TRUE(game.StepUntil([&server] { return !server.Requests().empty(); }));
    game.App().StepSeconds(1);
    EXPECT_FALSE(AnalyticsManager::RemoteConfigLoaded());
    EXPECT_EQ(Core::GamePlayHUD::RewardFactor(), Core::GamePlayHUD::BuiltInRewardFactor);
    EXPECT_FLOAT_EQ(ComboBarAfterFirstTwoMerges(actions), BuiltInFillOfTwoMerges());
    EXPECT_EQ(server.Requests().size(), 1) << "one fetch a run";
  }
}

// Without an address nothing is fetched: no ready notice, the built-in values, and no free charges.
TEST(RemoteValuesOffline, TheBuiltInValuesHoldAndLevelsStartWithoutFreeCharges) {
  // The handler is a plain function pointer and can capture nothing, so the counter is static. It
  // is set back to 0 because it would keep its value if the test were repeated in the same
  // process.
  static int readyNotices = 0;
  readyNotices = 0;
  engine::TempFolder folder;
  GameRun game(folder / "player");
  // Added before ReachHome steps any frames, so that a notice during start-up would be counted
  // too.
  GameRun::Director().Events().AddEventHandler(
      +[](const Core::OnRemoteConfigReadyEvent&) { ++readyNotices; });
  const auto& actions = support::UIActionLog::Start();
  ASSERT_TRUE(game.ReachHome());
  game.App().StepSeconds(1);
  EXPECT_FALSE(AnalyticsManager::RemoteConfigLoaded());
  EXPECT_EQ(readyNotices, 0);
  EXPECT_EQ(Core::GamePlayHUD::RewardFactor(), Core::GamePlayHUD::BuiltInRewardFactor);
  EXPECT_EQ(AnalyticsManager::GetConfigIntValue("NoSuchKey"), 0);
  EXPECT_FLOAT_EQ(ComboBarAfterFirstTwoMerges(actions), BuiltInFillOfTwoMerges());
  ASSERT_TRUE(game.Play());
  for (const int skillId : {1, 2, 3, 4}) EXPECT_EQ(FreeCharges(skillId), 0) << "skill " << skillId;
}

// A server that answers no values leaves every one at its default, and the defaults are the values that the
// game plays with no server at all: the bar of each level fills after as many swipes, online and offline, and
// the moves left are worth as much.
TEST(RemoteValuesEmpty, PlayTheBuiltInComboBarAndRewardAsTheGameWithoutAServerDoes) {
  using Core::ComboHandler;
  // Counts the swipes that each bar takes. A reading of 0 means that the bar has filled and begun
  // again, so the count starts at 1 for that last swipe. The limit of 100 ends the loop if a bar
  // never fills.
  const auto swipesToFillEachBar = [](const support::UIActionLog& actions) {
    std::vector<int> swipes;
    Core::Post(Core::UIAction::Play);
    // One bar more than the list has needs, to see what follows the last entry.
    for (std::size_t bar = 0; bar <= ComboHandler::BuiltInFullComboPoint.size(); ++bar) {
      int count = 1;
      while (ComboBarAfterTwoMerges(actions) != 0 && count < 100) ++count;
      swipes.push_back(count);
    }
    return swipes;
  };
  std::vector<int> expected;
  // A swipe earns the first entry of the points, and the division rounds up: a need of 5 at 2
  // points takes (5 + 2 - 1) / 2 = 3 swipes. Points beyond the need are not carried into the next
  // bar.
  for (const int need : ComboHandler::BuiltInFullComboPoint)
    expected.push_back((need + ComboHandler::BuiltInComboPoint.front() - 1) /
                       ComboHandler::BuiltInComboPoint.front());
  // Past the end of the list the last need applies again.
  expected.push_back(expected.back());

  for (const bool isOnline : {false, true}) {
    SCOPED_TRACE(isOnline ? "online" : "offline");
    engine::TempFolder folder;
    support::WebServer server;
    server.Serve("/values", Reply{.Body = "{}"});
    GameRun game(folder / "player", {.ConfigUrl = isOnline ? server.Url("/values") : ""});
    const auto& actions = support::UIActionLog::Start();
    ASSERT_TRUE(game.ReachHome());
    // An empty object still counts as loaded. Offline the flag stays false, so waiting for it
    // would fail.
    if (isOnline) {
      ASSERT_TRUE(game.StepUntil([] { return AnalyticsManager::RemoteConfigLoaded(); }));
    }
    EXPECT_THAT(AnalyticsManager::GetJsonConfig<std::vector<int>>("ComboLevel"),
                testing::ElementsAreArray(ComboHandler::BuiltInFullComboPoint));
    EXPECT_THAT(AnalyticsManager::GetJsonConfig<std::vector<int>>("ComboPoint"),
                testing::ElementsAreArray(ComboHandler::BuiltInComboPoint));
    EXPECT_THAT(swipesToFillEachBar(actions), testing::ElementsAreArray(expected));
    EXPECT_EQ(AnalyticsManager::GetConfigIntValue("MoveReward"), Core::GamePlayHUD::BuiltInRewardFactor);
    EXPECT_EQ(Core::GamePlayHUD::RewardFactor(), Core::GamePlayHUD::BuiltInRewardFactor);
  }
}

}  // namespace
}  // namespace services_test
