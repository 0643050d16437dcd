/*
 * Checks how a manifest decides which data files to download and how its entries turn into
 * addresses and numbers. The first test compares the manifest in use with a newer one while some
 * of the listed files lie in the writable folder, and the second works on single entries without
 * any files.
 */
#include "data/definitions/main_configs.h"
#include "data_folders.h"

namespace Core {
namespace {

using testing::ElementsAre;

ConfigItem Entry(const char* name, int version) {
  return {name, version, std::string("https://data.example/zandor42/") + name, std::string("Table/") + name};
}

std::vector<std::string> Names(const std::vector<ConfigItem>& items) {
  std::vector<std::string> names;
  for (const ConfigItem& item : items) names.push_back(item.Configname);
  return names;
}

class Manifest : public DataFolders {};

TEST_F(Manifest, FetchesWhatIsNewerOrNotStoredYet) {
  // File d is left out on purpose, since an entry with an unchanged version is still fetched when
  // its file is not stored.
  for (const char* stored : {"a", "b", "c"}) Put(Writable(std::string("Table/") + stored), "stored");
  const MainConfigs inUse{{}, {Entry("a", 1), Entry("b", 1), Entry("c", 1), Entry("d", 1)}};

  EXPECT_THAT(
      Names(inUse.GetDownloadItems({{}, {Entry("a", 1), Entry("b", 1), Entry("c", 2), Entry("d", 1)}})),
      ElementsAre("c", "d"));
  EXPECT_THAT(Names(inUse.GetDownloadItems({{}, {Entry("a", 0), Entry("b", 1)}})), testing::IsEmpty());
  // Entries are matched by position, and those past the manifest in use are not fetched.
  EXPECT_THAT(Names(inUse.GetDownloadItems(
                  {{}, {Entry("b", 1), Entry("a", 1), Entry("c", 1), Entry("d", 1), Entry("e", 1)}})),
              ElementsAre("d"));
}

TEST_F(Manifest, GivesEachEntryItsAddressInThisBuildsDataFolder) {
  const ConfigItem level{"Level", 2, "https://data.example/zandor42/Data/Levels/Level.bytes",
                         "Levels/Level.bytes"};
  EXPECT_EQ(level.GetURL(), "https://data.example/zandor42/Production/1.5/Data/Levels/Level.bytes");
  // Asking twice gives the same address, so Production/1.5 is not inserted a second time, and Data
  // keeps the plain form.
  EXPECT_EQ(level.GetURL(), level.GetURL());
  EXPECT_EQ(level.Data, "https://data.example/zandor42/Data/Levels/Level.bytes");
  EXPECT_EQ((ConfigItem{"Level", 2, "zandor42/Data/Level.bytes", ""}).GetURL(),
            "zandor42/Production/1.5/Data/Level.bytes");
  // A space or a broken percent escape makes the address invalid, and the result is then empty.
  EXPECT_EQ((ConfigItem{"Level", 2, "https://data.example/a level", ""}).GetURL(), "");
  EXPECT_EQ((ConfigItem{"Level", 2, "https://data.example/%zz", ""}).GetURL(), "");

  EXPECT_EQ((ConfigItem{"n", 0, " 42 ", ""}).GetInt(), 42);
  EXPECT_EQ((ConfigItem{"n", 0, "4x", ""}).GetInt(), 0);
  EXPECT_EQ((ConfigItem{"n", 0, "0.25", ""}).GetFloat(), 0.25f);
  EXPECT_EQ((ConfigItem{"n", 0, "", ""}).GetFloat(), 0);
}

}  // namespace
}  // namespace Core
