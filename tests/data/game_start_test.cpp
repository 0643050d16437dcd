/*
 * Starts the whole game without a window in a fresh writable folder and steps it until the home
 * page shows, then checks the level on offer. A test first puts into the folder what the player is
 * to have there, then calls ReachesHome, which owns the application for the length of the call and
 * leaves the level's name and the log behind for the checks. The folder has to be filled before
 * the call, because its files are read during the start.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "data/user/user_record_file.h"
#include "engine/application.h"
#include "engine/platform/temp_folder.h"
#include "engine/store/files.h"
#include "scene/game_scene.h"
#include "support/log_capture.h"

namespace Core {
namespace {

using testing::HasSubstr;

// The whole game on the data that the build has packed, without a window.
class GameStart : public testing::Test {
 protected:
  // True once the game shows its home page.
  bool ReachesHome(const std::string& writableFolder) {
    scene::GameOptions options;
    options.App.WritableFolder = writableFolder;
    engine::Application app(options.App);
    scene::BuildGame(options);
    // The bound of 600 frames turns a start that hangs into a failed test, and an exit code ends
    // the wait early.
    for (int frame = 0; frame < 600 && !engine::Application::ExitCode(); ++frame) {
      app.Step();
      if (GameDirector::Instance().GameState() == GameState::Home) {
        // The application ends with this function, so the name is copied while the data is still
        // loaded.
        _level = GameDataManager::LevelDefinition()->LevelName;
        return true;
      }
    }
    return false;
  }
  void Put(const std::string& path, std::string_view bytes) { engine::Files::Write(_writable / path, bytes); }

  engine::TempFolder _writable;
  support::LogCapture _log;
  std::string _level;
};

TEST_F(GameStart, ReachesHomeForANewPlayer) {
  EXPECT_TRUE(ReachesHome(_writable.Path()));
  EXPECT_EQ(_level, "1");
  EXPECT_THAT(_log.Messages(engine::LogKind::Error), testing::IsEmpty());
}

TEST_F(GameStart, ReachesHomeOnTheNearestLevelBelowOneThatIsGone) {
  UserLocalData record;
  record.CurrentLevel = 100'000;
  record.LevelIndex = 100'000;
  {
    // The record goes to the folder of this application, which has to end before ReachesHome makes
    // its own.
    const engine::Application app({.WritableFolder = _writable.Path()});
    UserRecordFile::Save(record);
  }
  EXPECT_TRUE(ReachesHome(_writable.Path()));
  EXPECT_GT(std::stoi(_level), 1);
  EXPECT_LT(std::stoi(_level), 100'000);
}

TEST_F(GameStart, ReachesHomePastDamagedDownloadsAndRecords) {
  Put("Levels/Level.bytes", R"({"1":{"LevelName":"1","BoardDefinition":{"BoardSize":4}}})");
  Put("Definitions/BoardObjectDefinition.bytes", std::string(10'000, '['));
  Put("Table/SkillDefinitions.csv", "\n\n1,Swap");
  Put("data.bytes", "{\"UserData\":{\"Coin\":");
  EXPECT_TRUE(ReachesHome(_writable.Path()));
  EXPECT_EQ(_level, "1");
  for (const char* file : {"Levels/Level.bytes", "Definitions/BoardObjectDefinition.bytes",
                           "Table/SkillDefinitions.csv", "data.bytes"})
    EXPECT_THAT(_log.Messages(engine::LogKind::Error),
                testing::Contains(HasSubstr("Cannot read " + _writable / file)));
  EXPECT_TRUE(std::filesystem::exists(_writable / "data.bytes.damaged-1"));
}

TEST_F(GameStart, ReachesHomeWithoutAWritableFolder) {
  Put("blocked", "a file where the folder should be");
  EXPECT_TRUE(ReachesHome(_writable / "blocked/pebbledrift"));
  EXPECT_EQ(_level, "1");
}

}  // namespace
}  // namespace Core
