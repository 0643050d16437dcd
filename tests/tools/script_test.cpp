/*
 * Sends text commands to a running game and checks the JSON answers. Run plays a single command
 * through RunCommand, while RunScript reads many from a stream and writes one answer a line. Both
 * act on the fixture's one Driver, so each command starts from the state that the last one left.
 * Most tests therefore call Settled first, to compare against a game at rest.
 */
#include "playtest/script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/temp_folder.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

// A returning player's game, settled at Home, driven through the script's own answers.
class ScriptTest : public testing::Test {
 protected:
  ScriptTest() : _driver({}, ReturningPlayer(4)) {}

  Json Run(const std::string& line) { return RunCommand(_driver, line); }
  Json Settled() {
    // An EXPECT, since an ASSERT can't be used in a method that returns a value. The answer comes
    // back even when settling failed.
    Json answer = Run("settle");
    EXPECT_TRUE(answer["ok"]) << answer.dump();
    return answer;
  }
  static bool HasButton(const Json& answer, const std::string& path) {
    for (const Json& button : answer["buttons"])
      if (button["path"] == path) return true;
    return false;
  }

  Driver _driver;
};

TEST_F(ScriptTest, EachAnswerDescribesTheWholeGame) {
  const Json answer = Settled();
  std::vector<std::string> keys;
  for (const auto& [key, value] : answer.items()) keys.push_back(key);
  // The order counts as well as the names: ordered_json keeps keys as they were inserted, where
  // plain json would sort them.
  EXPECT_EQ(keys, (std::vector<std::string>{"ok", "frame", "errors", "state", "view", "popup", "hud",
                                            "paused", "won", "record", "buttons", "board"}));
  EXPECT_EQ(answer["state"], "Home");
  EXPECT_EQ(answer["errors"], 0);
  EXPECT_GT(answer["frame"], 0);
  EXPECT_EQ(answer["record"]["CurrentLevel"], 4);
  EXPECT_EQ(answer["record"]["Coin"], 20000);
  EXPECT_TRUE(answer["board"].is_null());
  ASSERT_FALSE(answer["buttons"].empty());
  for (const Json& button : answer["buttons"]) {
    EXPECT_GE(button["x"], 0);
    EXPECT_LT(button["x"], 540);
    EXPECT_GE(button["y"], 0);
    EXPECT_LT(button["y"], 960);
  }
}

TEST_F(ScriptTest, ABadCommandAnswersAnErrorAndTheScriptGoesOn) {
  Settled();
  // Ten commands that must fail, a blank line, and one that must work. The cell tap fails because
  // no board is there at Home.
  std::istringstream in(
      "bogus\nframes x\nframes -3\nswipe sideways\ntap 1\ntap-cell 0 0\npress Nowhere/At/All\n"
      "post nowhere Play?level=1\npost ui NoSuchAction?x=1\nplay 0\n\nframes 5\n");
  std::ostringstream out;
  RunScript(_driver, in, out);

  std::istringstream answers(out.str());
  std::vector<Json> lines;
  for (std::string line; std::getline(answers, line);) lines.push_back(Json::parse(line));
  // The blank line has no answer.
  ASSERT_EQ(lines.size(), 11u);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    EXPECT_FALSE(lines[i]["ok"]) << lines[i].dump();
    EXPECT_FALSE(lines[i]["error"].get<std::string>().empty());
    EXPECT_EQ(lines[i]["frame"], lines[0]["frame"]) << "a failed command must not play on";
  }
  EXPECT_TRUE(lines.back()["ok"]);
  // Five frames exactly, so none of the ten failures before it played any.
  EXPECT_EQ(lines.back()["frame"], lines[0]["frame"].get<int>() + 5);
  EXPECT_FALSE(lines.back().contains("error"));
}

TEST_F(ScriptTest, PauseHoldsTheGameUntilResumed) {
  const int frame = Settled()["frame"];
  EXPECT_TRUE(Run("pause")["paused"]);
  // A paused game answers the command but plays none of the 30 frames, and settling is an error.
  // The last check counts from the frame before the pause, so neither pause nor resume may play a
  // frame of its own.
  EXPECT_EQ(Run("frames 30")["frame"], frame);
  EXPECT_FALSE(Run("settle")["ok"]);
  const Json resumed = Run("resume");
  EXPECT_FALSE(resumed["paused"]);
  EXPECT_EQ(Run("frames 30")["frame"], frame + 30);
}

TEST_F(ScriptTest, PostReachesEachBus) {
  const Json before = Settled();
  const Json paid = Run("post user ChangeCoin?coin=-150");
  EXPECT_TRUE(paid["ok"]);
  // The record shows the new balance at once, with no settling between: 20000 becomes 19850.
  EXPECT_EQ(paid["record"]["Coin"], before["record"]["Coin"].get<int>() - 150);

  const Json shop = Run("post ui ShowPopup?popup=PopupShop");
  EXPECT_TRUE(shop["ok"]) << shop.dump();
  EXPECT_EQ(Settled()["popup"], "PopupShop");
}

TEST_F(ScriptTest, PressTapsAButtonThatTheAnswerListed) {
  const Json home = Settled();
  ASSERT_FALSE(home["buttons"].empty());
  // Every button listed can be pressed by its path, and each press lands somewhere that settles.
  const std::string path = home["buttons"][0]["path"];
  const Json pressed = Run("press " + path);
  EXPECT_TRUE(pressed["ok"]) << pressed.dump();
  EXPECT_GT(pressed["frame"], home["frame"]);
  EXPECT_EQ(Settled()["errors"], 0);
}

TEST_F(ScriptTest, ShotWritesThePictureAtTheScreensSize) {
  Settled();
  engine::TempFolder folder;
  // The blank in the name checks that the command takes the rest of the line as its path.
  const std::string file = folder / "home shot.png";
  EXPECT_TRUE(Run("shot " + file)["ok"]);
  std::ifstream png(file, std::ios::binary);
  // A PNG opens with an 8-byte signature, then the header chunk's length and type in 4 bytes each.
  // The width is thus at byte 16 and the height at 20, which makes 24 bytes enough.
  std::string header(24, '\0');
  ASSERT_TRUE(png.read(header.data(), header.size()));
  EXPECT_EQ(header.substr(1, 3), "PNG");
  // Puts the highest byte first: a width of 540 is stored as 0, 0, 2, 28, and 2 * 256 + 28 = 540.
  // The casts keep bytes above 127 from turning negative.
  const auto bigEndian = [&](int at) {
    return (static_cast<unsigned char>(header[at]) << 24) |
           (static_cast<unsigned char>(header[at + 1]) << 16) |
           (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
  };
  EXPECT_EQ(bigEndian(16), 540);
  EXPECT_EQ(bigEndian(20), 960);

  EXPECT_FALSE(Run("shot " + folder / "no such folder/x.png")["ok"]);
}

TEST_F(ScriptTest, ALevelShowsItsBoardAndASwipeSpendsAMove) {
  Settled();
  EXPECT_TRUE(Run("play 4")["ok"]);
  const Json start = Settled();
  EXPECT_EQ(start["state"], "Playing");
  EXPECT_EQ(start["hud"], "HUDPlay");
  const Json& board = start["board"];
  ASSERT_TRUE(board.is_object()) << start.dump();
  EXPECT_TRUE(board["canMove"]);
  EXPECT_FALSE(board["goals"].empty());
  const std::size_t size = board["cells"].size();
  ASSERT_GE(size, 4u);
  for (const Json& row : board["cells"]) EXPECT_EQ(row.size(), size);
  EXPECT_EQ(board["cells"][0][0].size(), 6u);

  // Some swipe moves something on a fresh board; the first that does costs exactly one move.
  Json after;
  for (const char* direction : {"left", "right", "up", "down"}) {
    EXPECT_TRUE(Run(std::string("swipe ") + direction)["ok"]);
    after = Settled();
    // Stops at the first swipe that changed the cells. The total below drops by one only if the
    // swipes before it, which moved nothing, cost nothing.
    if (after["board"]["cells"] != board["cells"]) break;
  }
  EXPECT_NE(after["board"]["cells"], board["cells"]);
  EXPECT_EQ(after["board"]["movesLeft"], board["movesLeft"].get<int>() - 1);
  EXPECT_EQ(after["errors"], 0);
}

}  // namespace
}  // namespace playtest
