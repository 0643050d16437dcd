#include "data/storage/file_utilities.h"

#include <filesystem>

#include "data_folders.h"
#include "engine/platform/clock.h"

namespace Core {
namespace {

constexpr double Tick = 1e-7;

class SaveFileTest : public DataFolders {
 protected:
  bool Save(std::string_view bytes) { return FileUtilities::SaveFile(bytes, "Levels/Level.bytes", false); }
  std::string Stored() const { return Contents(Writable("Levels/Level.bytes")); }
};

// Writes to one path come at most once a second. A write that comes sooner is held back, not lost.
TEST_F(SaveFileTest, WriteAPathAtMostOnceASecond) {
  EXPECT_TRUE(Save("first"));
  EXPECT_EQ(Stored(), "first");

  engine::Clock::Tick(0.5);
  EXPECT_TRUE(Save("second"));
  EXPECT_EQ(Stored(), "first");
  engine::Clock::Tick(0.5);
  EXPECT_TRUE(Save("third"));
  EXPECT_EQ(Stored(), "first");
  // One second and one tick after the first.
  engine::Clock::Tick(Tick);
  EXPECT_TRUE(Save("fourth"));
  EXPECT_EQ(Stored(), "fourth");

  // The held-back writes were replaced by the later one, so nothing older follows it.
  _app.StepSeconds(2);
  EXPECT_EQ(Stored(), "fourth");
  // Relative and absolute forms of one file are throttled apart.
  EXPECT_TRUE(FileUtilities::SaveFile("absolute", Writable("Levels/Level.bytes"), true));
  EXPECT_EQ(Stored(), "absolute");
}

TEST_F(SaveFileTest, PerformAHeldBackWriteOnceItsSecondHasPassed) {
  Save("first");
  _app.Step();
  Save("second");
  Save("third");
  _app.StepSeconds(0.9);
  EXPECT_EQ(Stored(), "first");
  _app.StepSeconds(0.2);
  EXPECT_EQ(Stored(), "third");
  EXPECT_TRUE(_app.IsAtRest());
}

TEST(SaveFile, PerformsAHeldBackWriteAtTheEndOfTheRun) {
  const engine::TempFolder writable;
  {
    engine::Application app({.WritableFolder = writable.Path()});
    FileUtilities::SaveFile("first", "MainConfigs.bytes", false);
    FileUtilities::SaveFile("last", "MainConfigs.bytes", false);
    EXPECT_EQ(engine::Files::Read(writable / "MainConfigs.bytes"), "first");
  }
  EXPECT_EQ(engine::Files::Read(writable / "MainConfigs.bytes"), "last");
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
