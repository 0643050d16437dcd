#include "data/storage/file_utilities.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "data_folders.h"
#include "support/refusing_disk.h"

namespace Core {
namespace {

class SaveFileTest : public DataFolders {
 protected:
  bool Save(std::string_view bytes, std::function<void()> whenWritten = {}) {
    return FileUtilities::SaveFile(bytes, "Levels/Level.bytes", false, std::move(whenWritten));
  }
  std::string Stored() const { return Contents(Writable("Levels/Level.bytes")); }
  // The throttle's second is the calendar's, so this one passes in earnest.
  static void WaitPastTheSecondOf(std::chrono::steady_clock::time_point write) {
    std::this_thread::sleep_until(write + std::chrono::milliseconds(1050));
  }
};

// Writes to one path come at most once a second. A write that comes sooner is held back, not lost.
TEST_F(SaveFileTest, WriteAPathAtMostOnceASecondOfTheCalendar) {
  const auto first = std::chrono::steady_clock::now();
  EXPECT_TRUE(Save("first"));
  EXPECT_EQ(Stored(), "first");
  EXPECT_TRUE(Save("second"));
  EXPECT_TRUE(Save("third"));
  // Frames that claim more time do not make it pass.
  _app.StepSeconds(2);
  EXPECT_EQ(Stored(), "first");

  WaitPastTheSecondOf(first);
  _app.Step();
  // The later write replaced the earlier one that was held back, so nothing older follows it.
  EXPECT_EQ(Stored(), "third");
  EXPECT_TRUE(_app.IsAtRest());
  // Relative and absolute forms of one file are throttled apart.
  EXPECT_TRUE(FileUtilities::SaveFile("absolute", Writable("Levels/Level.bytes"), true));
  EXPECT_EQ(Stored(), "absolute");
}

// Whatever the caller was told was saved reaches the disk once the disk takes it, and the caller hears when.
TEST_F(SaveFileTest, KeepTryingAHeldBackWriteThatTheDiskRefuses) {
  int written = 0;
  const auto first = std::chrono::steady_clock::now();
  Save("first is long enough", [&] { ++written; });
  EXPECT_EQ(written, 1);
  EXPECT_TRUE(Save("second is long enough", [&] { ++written; }));
  {
    const support::FullDisk full;
    WaitPastTheSecondOf(first);
    _app.StepSeconds(0.1);
    EXPECT_EQ(Stored(), "first is long enough");
    WaitPastTheSecondOf(std::chrono::steady_clock::now());
    _app.StepSeconds(0.1);
  }
  EXPECT_EQ(written, 1);
  EXPECT_EQ(Stored(), "first is long enough");
  // Logged once, however often it is tried.
  EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("File too large")));

  WaitPastTheSecondOf(std::chrono::steady_clock::now());
  _app.StepSeconds(0.1);
  EXPECT_EQ(Stored(), "second is long enough");
  EXPECT_EQ(written, 2);
  EXPECT_TRUE(_app.IsAtRest());
}

TEST(SaveFile, PerformsAHeldBackWriteAtTheEndOfTheRun) {
  const engine::TempFolder writable;
  int written = 0;
  {
    engine::Application app({.WritableFolder = writable.Path()});
    FileUtilities::SaveFile("first", "MainConfigs.bytes", false);
    FileUtilities::SaveFile("last", "MainConfigs.bytes", false, [&] { ++written; });
    EXPECT_EQ(engine::Files::Read(writable / "MainConfigs.bytes"), "first");
  }
  EXPECT_EQ(engine::Files::Read(writable / "MainConfigs.bytes"), "last");
  EXPECT_EQ(written, 1);
}

TEST_F(SaveFileTest, TellWhenAWriteIsRefused) {
  EXPECT_FALSE(FileUtilities::SaveFile("bytes", "", false));
  Put(Writable("Levels"), "a file where the folder should be");
  EXPECT_FALSE(Save("refused"));
  EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("Levels/Level.bytes")));
  // A refused write starts no waiting time.
  std::filesystem::remove(Writable("Levels"));
  EXPECT_TRUE(Save("accepted"));
  EXPECT_EQ(Stored(), "accepted");
}

TEST_F(SaveFileTest, MakeTheMissingFolders) {
  EXPECT_TRUE(FileUtilities::SaveFile("deep", "Table/Skins/Sand.csv", false));
  EXPECT_EQ(Contents(Writable("Table/Skins/Sand.csv")), "deep");
  EXPECT_EQ(FileUtilities::GetWritablePath("Table/Skins/Sand.csv"), Writable("Table/Skins/Sand.csv"));
  FileUtilities::DeleteFile("Table/Skins/Sand.csv", false);
  EXPECT_FALSE(engine::Files::Exists(Writable("Table/Skins/Sand.csv")));
}

}  // namespace
}  // namespace Core
