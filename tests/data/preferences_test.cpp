/*
 * Sets integer preferences and reads the file they leave in the writable folder, then starts from
 * a file whose value has the wrong type and checks that its text is kept.
 */
#include "engine/store/preferences.h"

#include "data_folders.h"

namespace Core {
namespace {

class PreferencesTest : public DataFolders {};

TEST_F(PreferencesTest, OutlastTheRun) {
  EXPECT_EQ(engine::Preferences::GetInt("WE_ONLY_ALLOW_PAID_ONE", -1), -1);
  engine::Preferences::SetInt("WE_ONLY_ALLOW_PAID_ONE", 2);
  engine::Preferences::SetInt("Other", 5);
  // The keys come out in sorted order, though Other was set last.
  EXPECT_EQ(Contents(Writable(engine::Preferences::FileName)),
            "{\n\"Other\":5,\n\"WE_ONLY_ALLOW_PAID_ONE\":2\n}\n");
  EXPECT_TRUE(engine::Preferences::HasKey("Other"));
}

TEST_F(PreferencesTest, KeepAFileThatCannotBeReadAside) {
  Put(Writable(engine::Preferences::FileName), R"({"WE_ONLY_ALLOW_PAID_ONE":"two"})");
  EXPECT_EQ(engine::Preferences::GetInt("WE_ONLY_ALLOW_PAID_ONE"), 0);
  engine::Preferences::SetInt("WE_ONLY_ALLOW_PAID_ONE", 1);
  // SetInt writes a new file, so the unreadable text must survive beside it.
  EXPECT_EQ(Contents(Writable(engine::Preferences::FileName) + ".damaged-1"),
            R"({"WE_ONLY_ALLOW_PAID_ONE":"two"})");
  EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("expected a 32-bit integer, found string")));
}

}  // namespace
}  // namespace Core
