/*
 * Runs whole games against a collector on loopback and checks the names, parameters and order of
 * the analytics events that reach it. A test hands the game the collector's address, brings it to
 * Home, then plays or posts actions. Events arrive while the game is stepped, so a test steps
 * until the awaited one is there before it looks at the contents. The collector keeps no list of
 * its own: each question parses the posted bodies again, so a later call can see more than an
 * earlier one.
 */
#include <nlohmann/json.hpp>

#include "core/events/events.h"
#include "services/data_server.h"

namespace services_test {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::IsSupersetOf;
using Swipe = playtest::SwipeDirection;

// The order counts, because the tests compare it with the keys as sent. That is also why Json is
// the ordered kind: the plain one would sort the keys by name.
const std::vector<std::string> Counters{
    "level",          "event_accum",  "coin_cur",    "coin_delta", "start_lvl_count", "failed_lvl_count",
    "buy_move_count", "replay_count", "spend_coins", "earn_coins", "session_count"};

// A collector on loopback, and what it has received, in order.
struct Collector {
  // One post can carry several events, so the batches are flattened: a body with two events
  // followed by one with three gives five, in the order of arrival.
  std::vector<Json> Events() const {
    std::vector<Json> events;
    for (const std::string& body : Server.PostedBodies()) {
      const Json post = Json::parse(body);
      for (const Json& event : post.at("events")) events.push_back(event);
    }
    return events;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Json& event : Events()) names.push_back(event.at("name"));
    return names;
  }
  bool HasReceived(const std::string& name) const { return std::ranges::count(Names(), name) > 0; }
  // Searches from the back, so an event sent several times gives its latest parameters. Throwing
  // on an unknown name makes the test fail with that name instead of reading past the end.
  Json Last(const std::string& name) const {
    const std::vector<Json> events = Events();
    const auto found = std::ranges::find_if(events.rbegin(), events.rend(),
                                            [&name](const Json& event) { return event.at("name") == name; });
    if (found == events.rend()) throw std::logic_error("No event " + name);
    return found->at("params");
  }

  support::WebServer Server;
};

std::vector<std::string> KeysOf(const Json& params) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : params.items()) keys.push_back(key);
  return keys;
}

struct Analytics : testing::Test {
  // The address has to answer before a game starts sending. The games are locals of the tests, so
  // they are gone before the folder and the collector are.
  Analytics() { Sink.Server.Serve("/events", support::Reply{}); }

  engine::TempFolder Folder;
  Collector Sink;
};

TEST_F(Analytics, ACollectorReceivesTheEventsOfAPlayedLevelWithTheCountersInOrder) {
  GameRun game(Folder / "player", {.AnalyticsUrl = Sink.Server.Url("/events")});
  ASSERT_TRUE(game.ReachHome());
  ASSERT_TRUE(game.Play());
  // Round and round until the win screen grants its coins.
  const auto isOver = [this] { return Sink.HasReceived("screen_win"); };
  const Swipe round[] = {Swipe::Left, Swipe::Down, Swipe::Right, Swipe::Up};
  // At most 200 swipes, in the four directions by turns, so a board that is never won ends the
  // loop too. The wait after it then gives a last post time to arrive, or fails with the names
  // received.
  for (int swipe = 0; swipe < 200 && !isOver(); ++swipe) {
    game.Driver().Swipe(round[swipe % 4]);
    game.Driver().Settle();
  }
  ASSERT_TRUE(game.StepUntil(isOver)) << testing::PrintToString(Sink.Names());

  EXPECT_THAT(Sink.Names(),
              IsSupersetOf({"after_splash_screen", "start_load", "start_load_config", "config_load_done",
                            "end_load", "lv_1_first_start", "screen_play", "lv_1_first_win", "screen_win"}));
  for (const Json& event : Sink.Events()) {
    std::vector<std::string> keys = KeysOf(event.at("params"));
    // This event has its view in front of the counters. Once that key is checked and dropped, the
    // rest must match the same list as for the other events.
    if (event.at("name") == "screen_name") {
      ASSERT_EQ(keys.front(), "view");
      keys.erase(keys.begin());
    }
    EXPECT_EQ(keys, Counters) << event.dump();
  }
  const Json play = Sink.Last("screen_play");
  EXPECT_EQ(play.at("level"), 1);
  EXPECT_EQ(play.at("session_count"), 1);
  EXPECT_EQ(play.at("start_lvl_count"), 1);
  EXPECT_EQ(play.at("replay_count"), 0);
  EXPECT_GT(Sink.Last("screen_win").at("earn_coins"), 0) << "the win screen's coins are counted";
}

TEST_F(Analytics, CoinCountersAddInSixtyFourBits) {
  GameRun game(Folder / "player", {.AnalyticsUrl = Sink.Server.Url("/events")});
  ASSERT_TRUE(game.ReachHome());
  // Each grant of 2,000,000,000 fits in 32 bits, whose signed limit is 2,147,483,647, but the sum
  // of 6,000,000,000 exceeds even the unsigned limit of 4,294,967,295. A narrower counter anywhere
  // on the way would show a wrapped number.
  for (int grant = 0; grant < 3; ++grant)
    Core::Post(Core::UserDataAction::ChangeCoin,
               {Core::Query::Pair("coin", 2'000'000'000), Core::Query::Pair("source", "levelReward")});
  Core::Post(Core::UserDataAction::ChangeCoin,
             {Core::Query::Pair("coin", -5), Core::Query::Pair("source", "shopPaid")});
  // Whatever the claim sent has arrived once an event asked for after it has.
  GameRun::Director().Events().HandleEvent(Core::AnalyticsEvent("after_the_claim"));
  ASSERT_TRUE(game.StepUntil([this] { return Sink.HasReceived("after_the_claim"); }));

  const Json claim = Sink.Last("shop_claim_paid");
  EXPECT_EQ(claim.at("earn_coins"), 6'000'000'000);
  // The change of -5 is counted as 5 spent and takes nothing off the coins earned.
  EXPECT_EQ(claim.at("spend_coins"), 5);
  EXPECT_FALSE(Sink.HasReceived("lv_1_shop_claim_paid")) << "the claim was made at Home";
}

TEST_F(Analytics, BackToHomeWithoutItsViewStillCounts) {
  GameRun game(Folder / "player", {.AnalyticsUrl = Sink.Server.Url("/events")});
  ASSERT_TRUE(game.ReachHome());
  Core::Post(Core::UIAction::BackToHome);
  // Only this second action says which view it leaves, so both count as a return to Home but just
  // one also reports the closed level info.
  Core::Post(Core::UIAction::BackToHome, {Core::Query::Pair("fromView", "PopupLevelInfo")});
  ASSERT_TRUE(game.StepUntil([this] { return std::ranges::count(Sink.Names(), "back_to_home") == 2; }));
  EXPECT_EQ(std::ranges::count(Sink.Names(), "button_close_level_info"), 1);
}

TEST_F(Analytics, AShownViewGoesByTheScreenNameWithTheViewBeforeTheCounters) {
  GameRun game(Folder / "player", {.AnalyticsUrl = Sink.Server.Url("/events")});
  ASSERT_TRUE(game.ReachHome());
  Core::Post(Core::UIAction::ShowView, {Core::Query::Pair("currentView", "Map")});
  ASSERT_TRUE(game.StepUntil([this] { return Sink.HasReceived("screen_name"); }));
  const Json view = Sink.Last("screen_name");
  std::vector<std::string> expected{"view"};
  expected.insert(expected.end(), Counters.begin(), Counters.end());
  EXPECT_EQ(KeysOf(view), expected);
  EXPECT_EQ(view.at("view"), "Map");
}

// The record counts a level's starts only once it has begun, so the second start still goes as a first.
TEST_F(Analytics, StartsAndWinsOfALevelAreFirstsThenReplays) {
  GameRun game(Folder / "player", {.AnalyticsUrl = Sink.Server.Url("/events")});
  ASSERT_TRUE(game.ReachHome());
  for (int start = 1; start <= 3; ++start) {
    ASSERT_TRUE(game.Play());
    game.Driver().Settle();
    // Posts the win's action directly instead of playing the board to its end, so each round gives
    // one start and one win.
    Core::Post(Core::UIAction::ShowWinCalculating);
    ASSERT_TRUE(game.StepUntil([&] { return std::ranges::count(Sink.Names(), "screen_play") == start; }));
  }
  std::vector<std::string> attempts;
  for (const std::string& name : Sink.Names())
    if (name.starts_with("lv_1_")) attempts.push_back(name);
  EXPECT_THAT(attempts, ElementsAre("lv_1_first_start", "lv_1_first_win", "lv_1_first_start",
                                    "lv_1_replay_win", "lv_1_replay", "lv_1_replay_win"));
  // The third start is the second replay by this count, although the second start went out under
  // the name of a first.
  EXPECT_EQ(Sink.Last("screen_play").at("replay_count"), 2);
  EXPECT_EQ(Sink.Last("screen_play").at("start_lvl_count"), 3);
}

// The HUD's way of buying a Shuffle: its button, then the guide's confirmation.
void BuyShuffle() {
  using Core::BoardAction;
  // Both actions get the same parameters, since the confirmation has to name the skill that the
  // button asked for.
  const std::vector<std::string> shuffle{Core::Query::Pair("skill", "Shuffle"), Core::Query::Pair("id", 2),
                                         Core::Query::Pair("fromCard", false)};
  Core::Post(BoardAction::Ability, shuffle);
  Core::Post(BoardAction::OkSkill, shuffle);
}

// The click is reported whether or not the player can pay; the purchase and its success are
// reported only with 20,000 coins and not with 0. Each case has its own collector, folder and
// record, because events left from the paid run would spoil the counts of the other.
TEST(ShuffleAnalytics, APurchaseIsReportedOnceAndOnlyWhenPaid) {
  for (const int coins : {20'000, 0}) {
    SCOPED_TRACE(coins);
    Collector sink;
    sink.Server.Serve("/events", support::Reply{});
    Core::UserLocalData record = playtest::ReturningPlayer(1);
    record.Coin = coins;
    engine::TempFolder folder;
    GameRun game(folder / "player", {.AnalyticsUrl = sink.Server.Url("/events")}, record);
    ASSERT_TRUE(game.ReachHome());
    // As a tutorial starts its level: without the entry cost, which a poor player could not pay.
    game.Driver().Play(1);
    game.Driver().Settle();
    BuyShuffle();
    game.Driver().Settle();
    ASSERT_TRUE(game.StepUntil([&sink] { return sink.HasReceived("btn_skill_Shuffle_click"); }));
    // Reports that come late or twice get three more seconds to arrive. Without them, the counts
    // of 0 and 1 below could pass merely because they were taken too early.
    game.App().StepSeconds(3);

    const std::vector<std::string> names = sink.Names();
    const bool isPaid = coins > 0;
    EXPECT_EQ(std::ranges::count(names, "btn_skill_Shuffle_click"), 1) << testing::PrintToString(names);
    EXPECT_EQ(std::ranges::count(names, "lv_1_buy_Shuffle"), isPaid ? 1 : 0) << testing::PrintToString(names);
    EXPECT_EQ(std::ranges::count(names, "btn_skill_Shuffle_success"), isPaid ? 1 : 0);
  }
}

}  // namespace
}  // namespace services_test
