/*
 * Runs the analytics client and the remote values against a local web server and a temporary
 * folder, and checks what ends up in files, in posts and in the values read back. A test that
 * calls GoOnline before it makes its client gets the server; one that does not sees the offline
 * path, where events go to a file. Network work moves on while App is stepped, so the tests step
 * until a condition holds instead of sleeping.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/net/analytics_client.h"
#include "engine/net/remote_values.h"
#include "engine/net/service_addresses.h"
#include "engine/platform/clock.h"
#include "engine/platform/temp_folder.h"
#include "engine/store/files.h"
#include "support/waiting.h"
#include "support/web_server.h"

namespace engine {
namespace {

using support::Reply;
using support::StepUntil;
using testing::ElementsAre;

struct ServiceClients : testing::Test {
  void GoOnline() { SetServiceAddresses({Server.Url("/events"), Server.Url("/values")}); }

  // The names of each post's events, joined.
  std::vector<std::string> Batches() const {
    std::vector<std::string> batches;
    for (const std::string& body : Server.PostedBodies()) {
      const auto post = nlohmann::json::parse(body);
      batches.emplace_back();
      // Names are joined without a separator, so a post with the events a and b reads "ab", and
      // the order within the post shows.
      for (const auto& event : post.at("events")) batches.back() += event.at("name");
    }
    return batches;
  }

  // The way the fetch ended is ignored, so a failed fetch also goes on to Activate and ends the
  // wait. AFailedFetchTellsWhy relies on that and reads the outcome from LastFetch afterwards.
  // With the default expiry of 0 no earlier fetch counts as fresh.
  void FetchAndActivate(RemoteValues& values, double expiry = 0) {
    bool isDone = false;
    values.Fetch(expiry, [&](TaskEnd) { values.Activate([&](bool) { isDone = true; }); });
    ASSERT_TRUE(StepUntil(App, [&] { return isDone; }));
  }

  support::WebServer Server;
  // Folder stands before App because App's settings and EventFile are built from its path; in the
  // reverse order of destruction App is gone before the folder is.
  TempFolder Folder;
  Application App{{.WritableFolder = Folder / "player"}};
  std::string EventFile = Folder / "player/analytics.jsonl";
};

TEST_F(ServiceClients, OfflineEventsGoToABoundedFileOnceCollectionIsOn) {
  AnalyticsClient client;
  // The quotes in the name must come out escaped, and 1 << 40 = 1099511627776 does not fit 32
  // bits, so a narrowed number would show.
  client.LogEvent("say \"hi\"", {{"view", "Home"}, {"coins", std::int64_t{1} << 40}});
  EXPECT_FALSE(Files::Exists(EventFile));
  // The event logged before this call was held back, not lost: switching collection on writes it
  // out.
  client.SetCollectionEnabled(true);
  EXPECT_EQ(Files::Read(EventFile), R"({"name":"say \"hi\"","params":{"view":"Home","coins":1099511627776}})"
                                    "\n");

  // 50 names of 100,000 bytes come to about 5 MB, which makes the client limit what it keeps on
  // disk.
  for (int i = 0; i < 50; ++i) client.LogEvent(std::string(100'000, 'x'), {});
  client.LogEvent("last", {});
  EXPECT_THAT(Files::Read(EventFile), testing::EndsWith("\n{\"name\":\"last\",\"params\":{}}\n"));
  // The sum takes in what lies beside EventFile too, so events moved to a second file count
  // towards the limit.
  std::uintmax_t bytes = 0;
  for (const auto& file : std::filesystem::directory_iterator(Folder / "player")) bytes += file.file_size();
  EXPECT_LE(bytes, 2 * AnalyticsClient::MaxFileBytes);
}

TEST_F(ServiceClients, OfflineEventsAreNeverWrittenThroughALink) {
  const std::string target = Folder / "another program's file";
  Files::Write(target, "theirs\n");
  std::filesystem::create_directories(Folder / "player");
  // The link is in place before the client exists, so a plain open for appending would follow it
  // and change the target.
  std::filesystem::create_symlink(target, EventFile);
  AnalyticsClient client;
  client.SetCollectionEnabled(true);
  client.LogEvent("first", {});
  EXPECT_EQ(Files::Read(target), "theirs\n");
}

TEST_F(ServiceClients, EventsSurviveAnOutageInOrderAndTheLastLeaveAtClosing) {
  GoOnline();
  // The 503 answers the first post, whose events must be kept: a and b travel again together with
  // c, which gives "ab" and then "abc".
  Server.Serve("/events", {Reply{.Status = 503}, Reply{}});
  {
    AnalyticsClient client;
    client.SetCollectionEnabled(true);
    client.LogEvent("a", {});
    client.LogEvent("b", {});
    ASSERT_TRUE(StepUntil(App, [&] { return Batches().size() == 1; }));
    client.LogEvent("c", {});
    // A post counts as soon as the server has received it. Waiting for rest as well lets the
    // client take in the answer, so that "abc" is settled before d is logged.
    ASSERT_TRUE(StepUntil(App, [&] { return Batches().size() == 2 && App.IsAtRest(); }));
    // The client is destroyed right after this without another step, so d can leave only through
    // its closing; App is then stepped to finish the sending.
    client.LogEvent("d", {});
  }
  ASSERT_TRUE(StepUntil(App, [&] { return Batches().size() == 3; }));
  EXPECT_THAT(Batches(), ElementsAre("ab", "abc", "d"));
  EXPECT_FALSE(Files::Exists(EventFile));
}

TEST_F(ServiceClients, TheQueueDropsItsOldestAndARejectedBatchIsNotRepeated) {
  GoOnline();
  Server.Serve("/events", {Reply{.Status = 400}, Reply{}});
  AnalyticsClient client;
  client.SetCollectionEnabled(true);
  client.LogEvent("old", {});
  // With "old" this makes one event more than the queue holds, and no step comes between, so the
  // oldest falls out before the first post.
  for (std::size_t i = 0; i < AnalyticsClient::MaxQueuedEvents; ++i) client.LogEvent("x", {});
  ASSERT_TRUE(StepUntil(App, [&] { return Batches().size() == 1; }));
  client.LogEvent("new", {});
  ASSERT_TRUE(StepUntil(App, [&] { return Batches().size() == 2; }));
  // The 400 is final: the x events are not in the second post, unlike the events after a 503.
  EXPECT_THAT(Batches(), ElementsAre(std::string(AnalyticsClient::MaxQueuedEvents, 'x'), "new"));
}

TEST_F(ServiceClients, RemoteValuesLieOverTheDefaults) {
  GoOnline();
  Server.Serve("/values",
               Reply{R"({"number": 7, "quoted": "8", "round": 9.0, "list": [1, 2], "odd": "much"})"});
  RemoteValues values;
  values.SetDefaults({{"number", "1"}, {"odd", "2"}, {"unset", "3"}}, [] {});
  EXPECT_EQ(values.Integer("number"), 1);

  FetchAndActivate(values);
  // A fetched value wins if it can be read as an integer, so "8" gives 8 and 9.0 gives 9. "much"
  // cannot, so the default 2 stands; a key known to neither side gives 0.
  const std::map<std::string, int> expected{{"number", 7}, {"quoted", 8}, {"round", 9},
                                            {"odd", 2},    {"unset", 3},  {"unknown", 0}};
  for (const auto& [key, number] : expected) EXPECT_EQ(values.Integer(key), number) << key;
  EXPECT_EQ(values.Text("list"), "[1,2]");

  // The callbacks must run although no request is sent, or the wait inside would fail.
  FetchAndActivate(values, 3600);
  EXPECT_EQ(Server.Requests().size(), 1u) << "the values are still fresh";
}

TEST_F(ServiceClients, AFailedFetchTellsWhy) {
  GoOnline();
  // This is well-formed JSON, but nested 200,000 deep: a parser that recurses for each bracket
  // could exhaust the stack.
  const std::string deep = R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
  RemoteValues values;
  // In turn: a good body with a bad status, a body that is not JSON, JSON that is not an object,
  // and the deep one.
  for (const Reply& reply : {Reply{"{}", 500}, Reply{"<html>Log in</html>"}, Reply{"[1]"}, Reply{deep}}) {
    Server.Serve("/values", reply);
    FetchAndActivate(values);
    EXPECT_EQ(values.LastFetch().Status, FetchStatus::Failure);
    EXPECT_EQ(values.LastFetch().Failure, FetchFailure::Error);
  }

  Server.Serve("/values", Reply{.Status = 429, .Headers = {{"Retry-After", "600"}}});
  FetchAndActivate(values);
  EXPECT_EQ(values.LastFetch().Failure, FetchFailure::Throttled);
  // Calendar ticks are divided by 1e7 to get seconds; the limit is then now plus the 600 of
  // Retry-After, with 2 seconds of slack for the time the test takes.
  EXPECT_NEAR(static_cast<double>(values.LastFetch().ThrottledUntil), Clock::CalendarTicks() / 1e7 + 600, 2);
}

}  // namespace
}  // namespace engine
