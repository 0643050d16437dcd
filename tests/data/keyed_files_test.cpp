/*
 * Checks how values are stored under keys in JSON files, and which folder a load or a search takes
 * them from. The tests put small files into a writable and a shipped folder, then read them
 * through the game's file handler or open them directly with KeyedSaveFile. A load of the default
 * kind prefers the writable copy and falls back to the shipped one, while a save goes to the
 * writable copy and refuses to replace what it cannot read.
 */
#include "core/game_director.h"
#include "data/storage/keyed_file_handler.h"
#include "data/storage/stored_layouts.h"
#include "data_folders.h"
#include "engine/store/keyed_save_file.h"

namespace Core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char LevelFile[] = "Levels/Level.bytes";

class KeyedFiles : public DataFolders {
 protected:
  // Encodes a file with one Cell per key, so {"56", 560} becomes key 56 with Row 560 and a zero
  // beside it. The number then tells which copy answered a load.
  static std::string Rows(std::initializer_list<std::pair<const char*, int>> keys) {
    std::vector<KeyedSaveFile::Entry> entries;
    for (const auto& [key, row] : keys) entries.push_back({key, ToStoredText(Cell{row, 0})});
    return KeyedSaveFile::Encode(entries);
  }
  std::optional<int> RowOf(const std::string& key, SaveType type = SaveType::Cloud) {
    const std::optional<Cell> cell = Files().Load<Cell>(key, LevelFile, type);
    return cell ? std::optional(cell->Row) : std::nullopt;
  }
  static FileHandler& Files() { return static_cast<FileHandler&>(GameDirector::FileHandler()); }
};

TEST_F(KeyedFiles, LoadFromTheFolderAskedForAndElseFromTheShippedCopy) {
  Put(Shipped(LevelFile), Rows({{"56", 56}, {"57", 57}}));
  Put(Writable(LevelFile), Rows({{"56", 560}}));

  EXPECT_EQ(RowOf("56"), 560);
  // Key 57 is missing from the writable copy, so the fallback works per key and not per file.
  EXPECT_EQ(RowOf("57"), 57);
  EXPECT_EQ(RowOf("58"), std::nullopt);
  EXPECT_EQ(RowOf("56", SaveType::Resources), 56);
  EXPECT_EQ(RowOf("56", SaveType::Streaming), 56);
  EXPECT_EQ(RowOf("56", SaveType::None), 56);

  // The handler's own save type also steers a Cloud load: with Resources it passes over the
  // writable copy and gives 56, and with Streaming it gives 560 again.
  Files().SetSaveType(SaveType::Resources);
  EXPECT_EQ(RowOf("56"), 56);
  Files().SetSaveType(SaveType::Streaming);
  EXPECT_EQ(RowOf("56"), 560);
  EXPECT_EQ(Files().SaveType(), SaveType::Streaming);

  // Only the writable copy counts.
  EXPECT_TRUE(Files().CheckFileExist(LevelFile));
  EXPECT_TRUE(Files().CheckKeyExist("56", LevelFile));
  EXPECT_FALSE(Files().CheckKeyExist("57", LevelFile));
  Put(Shipped("MainConfigs.bytes"), Rows({{"MainConfigs", 1}}));
  EXPECT_FALSE(Files().CheckFileExist("MainConfigs.bytes"));
  EXPECT_FALSE(Files().CheckKeyExist("MainConfigs", "MainConfigs.bytes"));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(KeyedFiles, PassOverACopyThatCannotBeRead) {
  Put(Shipped(LevelFile), Rows({{"1", 1}, {"2", 2}}));
  const std::string writable = Writable(LevelFile);
  const std::string good = Rows({{"1", 10}, {"2", 20}});
  // The four kinds of damage are a file cut in half, a field of the wrong type, a list in place of
  // an object, and 5000 braces that are never closed.
  for (const std::string& damaged : {good.substr(0, good.size() / 2), std::string(R"({"1":{"Row":"ten"}})"),
                                     std::string(R"({"1":[1]})"), std::string(5000, '{')}) {
    Put(writable, damaged);
    EXPECT_EQ(RowOf("1"), 1) << damaged.substr(0, 20);
    // The second load of the same bytes must add no message, so eight loads leave four errors.
    EXPECT_EQ(RowOf("1"), 1);
  }
  // Each fault is logged once, with the file.
  EXPECT_EQ(Errors().size(), 4);
  for (const std::string& error : Errors()) EXPECT_THAT(error, HasSubstr("Cannot read " + writable));
  EXPECT_THAT(Errors()[1], HasSubstr("key \"1\": Row: expected a 32-bit integer"));

  // With both copies unreadable the load finds nothing, and it does not throw.
  Put(Shipped(LevelFile), "{");
  EXPECT_EQ(RowOf("1"), std::nullopt);
}

TEST_F(KeyedFiles, SaveUnderOneKeyAndKeepTheOthers) {
  Files().Save("UserData", Cell{1, 1}, "data.bytes", SaveType::Cloud);
  Files().Save("Other", Cell{2, 2}, "data.bytes", SaveType::Cloud);
  Files().Save("UserData", Cell{3, 3}, "data.bytes", SaveType::Cloud);
  const auto file = KeyedSaveFile::Open(Writable("data.bytes"));
  EXPECT_THAT(file->Keys(), ElementsAre("UserData", "Other"));
  EXPECT_EQ(file->Load<Cell>("UserData"), (Cell{3, 3}));
  EXPECT_EQ(file->Load<Cell>("Other"), (Cell{2, 2}));

  // A file that cannot be read is never replaced by one that lacks its other keys.
  Put(Writable("data.bytes"), R"({"UserData":{"Row":3},"Other")");
  EXPECT_THROW(Files().Save("UserData", Cell{4, 4}, "data.bytes", SaveType::Cloud), StoreError);
  EXPECT_EQ(Contents(Writable("data.bytes")), R"({"UserData":{"Row":3},"Other")");
  EXPECT_THROW(Files().Save("UserData", Cell{}, "data.bytes", SaveType::None), StoreError);
}

TEST_F(KeyedFiles, ParseAFileAgainOnlyOnceItHasChanged) {
  const std::string path = Writable(LevelFile);
  Put(path, Rows({{"1", 1}}));
  const auto first = KeyedSaveFile::Open(path);
  // The pointers are compared, so equality means that the parsed file was shared and not merely
  // equal in content.
  EXPECT_EQ(KeyedSaveFile::Open(path), first);
  Put(path, Rows({{"1", 2}}));
  const auto second = KeyedSaveFile::Open(path);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->Load<Cell>("1")->Row, 2);
  EXPECT_EQ(KeyedSaveFile::Open(Writable("missing.bytes")), nullptr);
}

TEST_F(KeyedFiles, FindPlainFilesInTheWritableTheStreamingAndTheShippedFolder) {
  EXPECT_EQ(FileHandler::GetPath("data.bytes", SaveType::Cloud), _writable / "data.bytes");
  EXPECT_EQ(FileHandler::GetPath("Table/A.csv", SaveType::Streaming), _shipped / "Streaming/Table/A.csv");
  EXPECT_EQ(FileHandler::GetPath("Table/A.csv", SaveType::Resources), _shipped / "Resources/Table/A.csv");
  EXPECT_EQ(FileHandler::GetPath("data.bytes", SaveType::None), "");

  std::string dir;
  Put(Streaming("Table/A.csv"), "a");
  Put(Writable("Table/A.csv"), "a");
  Put(Shipped("Table/B.csv"), "b");
  EXPECT_TRUE(FileHandler::TryToGetValidPath("Table/A.csv", dir));
  EXPECT_EQ(dir, Writable("Table/A.csv"));
  EXPECT_TRUE(FileHandler::TryToGetValidPath("Table/B.csv", dir));
  EXPECT_EQ(dir, Shipped("Table/B.csv"));
  EXPECT_FALSE(FileHandler::TryToGetValidPath("Table/C.csv", dir));
  // The path is set even when no file is found, and it then names the shipped place.
  EXPECT_EQ(dir, Shipped("Table/C.csv"));
}

}  // namespace
}  // namespace Core
