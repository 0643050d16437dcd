/*
 * Runs the packer on the project's content and checks that the game can read what comes out. Pack
 * fills two folders, one that ships with the game and one to be served for download, and the tests
 * read the manifest from the shipped folder and follow its entries to the files. Faulty content
 * has to stop the packer before either folder receives anything.
 */
#include "pack/packer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "core/build_args.h"
#include "core/game_const.h"
#include "data/storage/data_files.h"
#include "data/storage/stored_layouts.h"
#include "engine/application.h"
#include "engine/platform/folders.h"
#include "engine/platform/temp_folder.h"
#include "engine/store/keyed_save_file.h"
#include "pack/catalogue.h"
#include "pack/project_content.h"
#include "scene/board/board_scene.h"

namespace Core {
namespace {

using testing::HasSubstr;

// Packs into fresh folders, checking sprites against the atlases that the build has made.
class Packer : public testing::Test {
 protected:
  void Pack(const std::string& contentFolder, const std::string& address = "") {
    const pack::Assets assets(engine::Folders::Resources() + "/Atlases", scene::RegisterBoardTemplates());
    pack::Pack({contentFolder, _shipped.Path(), _server.Path(), address}, assets);
  }
  MainConfigs Manifest() const {
    const auto file = KeyedSaveFile::Open(_shipped / "Resources/MainConfigs.bytes");
    return file->Load<MainConfigs>(GameConst::MainGameConfigKey).value();
  }
  // Tables ending in .csv are shipped under Streaming and the rest under Resources, so
  // Levels/Level.bytes is looked up as Resources/Levels/Level.bytes.
  std::string Shipped(const std::string& path) const {
    return _shipped / ((path.ends_with(".csv") ? "Streaming/" : "Resources/") + path);
  }

  engine::Application _app;
  engine::TempFolder _shipped;
  engine::TempFolder _server;
};

TEST_F(Packer, PacksTheContentIntoFilesThatTheGameReads) {
  Pack(pack::ProjectContentFolder());
  const MainConfigs manifest = Manifest();
  EXPECT_EQ(manifest.MainConfig.LocalPath, GameConst::MainGameConfigFileName);
  // Without an address the game has nowhere to download from.
  EXPECT_EQ(manifest.MainConfig.Data, "");
  ASSERT_EQ(manifest.ConfigFiles.size(), 11);
  for (const ConfigItem& item : manifest.ConfigFiles) {
    SCOPED_TRACE(item.LocalPath);
    const std::string bytes = engine::Files::Read(Shipped(item.LocalPath));
    EXPECT_EQ(DataFiles::FindFault(item.LocalPath, bytes), std::nullopt);
    EXPECT_EQ(engine::Files::Read(_server / ("zandor42/Production/1.5/Data/" + item.LocalPath)), bytes);
  }
  // The download checks each file that it may be given as what the game reads from it.
  std::set<std::string> known;
  // The parameter is generic so that one lambda serves both keyed files and sheets, and it needs
  // nothing but a Path.
  const auto add = [&known](const auto& file) { known.insert(file.Path); };
  DataFiles::Game().ForEachKeyedFile(add);
  DataFiles::Game().ForEachSheet(add);
  // The manifest's own entry stands apart from ConfigFiles, so its path is added first. The sets
  // must be equal both ways: a packed file that the game does not know fails the test as much as a
  // known one that was not packed.
  std::set<std::string> listed{manifest.MainConfig.LocalPath};
  for (const ConfigItem& item : manifest.ConfigFiles) listed.insert(item.LocalPath);
  EXPECT_EQ(listed, known);

  const pack::Catalogue catalogue = pack::Catalogue::Load(pack::ProjectContentFolder());
  const auto kinds = KeyedSaveFile::Open(Shipped(DataFiles::Game().BoardObjects.Path));
  // Both sides are compared as stored text, and the catalogue's list is wrapped in an optional to
  // match what Load returns.
  EXPECT_EQ(
      ToStoredText(kinds->Load<std::vector<BoardObjectDefinition>>(GameConst::BoardObjectDefinitionKey)),
      ToStoredText(std::optional(catalogue.Objects)));
  const auto levels = KeyedSaveFile::Open(Shipped(DataFiles::Game().Levels.Path));
  EXPECT_EQ(levels->Keys().front(), "1");
  EXPECT_EQ(levels->Load<LevelDefinition>("1")->LevelName, "1");
}

TEST_F(Packer, WritesTheServersAddressIntoTheManifest) {
  Pack(pack::ProjectContentFolder(), "http://127.0.0.1:8080/");
  const MainConfigs manifest = Manifest();
  EXPECT_EQ(manifest.MainConfig.GetURL(),
            "http://127.0.0.1:8080/zandor42/Production/1.5/Data/MainConfigs.bytes");
  // Position 3 is the level file, so the order of the entries matters here; at() throws if the
  // list is shorter.
  EXPECT_EQ(manifest.ConfigFiles.at(3).GetURL(),
            "http://127.0.0.1:8080/zandor42/Production/1.5/Data/Levels/Level.bytes");
}

TEST_F(Packer, RefusesFaultyContentBeforeItWritesAnything) {
  const engine::TempFolder content;
  for (const char* folder : {"definitions", "tables", "levels"})
    std::filesystem::copy(pack::ProjectContentFolder() + "/" + folder, content / folder);
  engine::Files::Write(content / "levels/9-faulty.levels",
                       "level 7\ngoals 3 x 16\nmoves 20\nboard\n . . . .\n . ? . .\n . . . .\n . . . .\n");
  try {
    Pack(content.Path());
    ADD_FAILURE() << "packed";
  } catch (const pack::SourceError& failure) {
    EXPECT_THAT(failure.what(), HasSubstr(content / "levels/9-faulty.levels:6:"));
    EXPECT_THAT(failure.what(), HasSubstr("?"));
  }
  EXPECT_TRUE(std::filesystem::is_empty(_shipped.Path()));
  EXPECT_TRUE(std::filesystem::is_empty(_server.Path()));
}

}  // namespace
}  // namespace Core
