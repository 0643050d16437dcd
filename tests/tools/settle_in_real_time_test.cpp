#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "playtest/driver.h"
#include "playtest/script.h"
#include "support/web_server.h"

namespace playtest {
namespace {

// The remote values are asked for at start-up. While the server holds its answer, settling keeps game time to
// real time, as the request's own clock does, rather than running out its 120 s at once.
TEST(SettleInRealTimeTest, FramesKeepToRealTimeWhileARequestIsInFlight) {
  support::WebServer server;
  server.Serve("/config", support::Reply{.Body = "{}", .Manner = support::Manner::Held});
  scene::GameOptions options;
  options.ConfigUrl = server.Url("/config");
  Driver driver(options);

  constexpr auto held = std::chrono::milliseconds(600);
  const auto start = std::chrono::steady_clock::now();
  std::thread releaser([&] {
    std::this_thread::sleep_for(held);
    server.Release();
  });
  const auto answer = RunCommand(driver, "settle");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  releaser.join();

  ASSERT_TRUE(answer["ok"]) << answer.dump();
  EXPECT_EQ(server.Requests(), std::vector<std::string>{"/config"});
  EXPECT_GE(seconds, 0.5);
  // Start-up runs ahead before the request goes out; after that no more than a frame a sixtieth of a second.
  EXPECT_LE(answer["frame"].get<double>(), seconds * 60 + 150);
}

}  // namespace
}  // namespace playtest
