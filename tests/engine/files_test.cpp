/*
 * Checks writing, copying and removing whole files in a temporary folder. The cases turn on what
 * Write does to a name that is already in use, be it by a file, a link or a folder.
 */
#include "engine/store/files.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/platform/temp_folder.h"

namespace engine {
namespace {

TEST(Files, AWriteReplacesTheWholeFileAndACopyKeepsWhatItWasGiven) {
  const TempFolder folder;
  const std::string record = folder / "deep/down/record", backup = folder / "backup";
  Files::Write(record, "first");
  Files::Duplicate(record, backup);
  // Shorter than what it replaces: written over the old bytes without cutting the rest, it would
  // read "2ndst". The backup must not share storage with the record either, or it would change
  // too.
  Files::Write(record, "2nd");
  EXPECT_EQ(Files::Read(record), "2nd");
  EXPECT_EQ(Files::Read(backup), "first");
  Files::Write(backup, "third");
  EXPECT_EQ(Files::Read(record), "2nd");
}

TEST(Files, AWriteTakesTheNameOfALinkAndLeavesItsTarget) {
  const TempFolder folder;
  const std::string target = folder / "another program's file", record = folder / "record";
  Files::Write(target, "theirs");
  // The name with ".tmp" is taken as well, so a writer that opened it through the link would
  // overwrite the target.
  for (const std::string& link : {record, record + ".tmp"}) std::filesystem::create_symlink(target, link);
  Files::Write(record, "ours");
  Files::Write(record, "ours again", Files::Sync::Later);
  // The write with Sync::Later has to be waited for before the results are compared.
  Files::AwaitSyncs();
  EXPECT_EQ(Files::Read(target), "theirs");
  EXPECT_EQ(Files::Read(record), "ours again");
  EXPECT_FALSE(std::filesystem::is_symlink(record));
}

TEST(Files, ARefusedWriteNamesTheFileAndLeavesNothingBehind) {
  const TempFolder folder;
  const std::string taken = folder / "taken";
  std::filesystem::create_directory(taken);
  try {
    Files::Write(taken, "bytes");
    ADD_FAILURE() << "a folder cannot become a file";
  } catch (const StoreError& failure) {
    EXPECT_THAT(failure.what(), testing::HasSubstr(taken));
  }
  // The folder itself is the only entry left, so no half-made file stays beside it.
  EXPECT_THAT(std::vector(std::filesystem::directory_iterator(folder.Path()), {}),
              testing::ElementsAre(std::filesystem::path(taken)));
  EXPECT_THROW(Files::Read(folder / "absent"), StoreError);
  EXPECT_NO_THROW(Files::Remove(folder / "absent"));
  EXPECT_FALSE(Files::Exists(taken));
}

}  // namespace
}  // namespace engine
