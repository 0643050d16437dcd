// Downloads that read well but, with the files that they work with, would spoil the levels. Each is refused
// and stays due, and the player's level never moves.
#include <functional>

#include "data/game_data_manager.h"
#include "data/storage/stored_layouts.h"
#include "data/user/user_manager.h"
#include "engine/store/files.h"
#include "engine/store/keyed_save_file.h"
#include "engine/store/plain_text.h"
#include "services/data_server.h"
#include "support/core_log_capture.h"

namespace services_test {
namespace {

using Core::ConfigItem;
using Core::MainConfigs;
using testing::ElementsAre;

// The saved level and the row that the tuning spoiler rewrites must be the same, so that the
// spoiled row would hit the level being played.
constexpr int PlayersLevel = 60;

// The result still decodes under the same key, but holds only the first four kinds, so whatever
// refers to a later kind would find no definition.
std::string FirstKindsOnly(const std::string& shipped) {
  using Kinds = std::vector<Core::BoardObjectDefinition>;
  const std::string key = Core::GameConst::BoardObjectDefinitionKey;
  Kinds kinds = engine::KeyedSaveFile(shipped).Load<Kinds>(key).value();
  kinds.resize(4);
  return engine::KeyedSaveFile::Encode({{key, engine::ToStoredText(kinds)}});
}

// The leading newline ties the match to the start of a row, so that level 160 cannot match for 60.
// If the shipped row changes, find gives npos and replace throws, which fails the test instead of
// publishing an unspoiled file.
std::string PayingTuningWithoutMoves(std::string shipped) {
  const std::string row = "\n" + std::to_string(PlayersLevel) + ",350,29,";
  return shipped.replace(shipped.find(row), row.size(), "\n" + std::to_string(PlayersLevel) + ",-100,0,");
}

std::string FirstPriceRowsOnly(const std::string& shipped) {
  const std::vector<std::string_view> lines = engine::PlainText::Lines(shipped);
  std::string cut;
  // Two leading lines and eighteen price rows are kept, 20 lines in all. The views point into the
  // shipped text, so each line is copied.
  for (std::size_t i = 0; i < 2 + 18; ++i) cut += std::string(lines[i]) + "\n";
  return cut;
}

// Path is the file's LocalPath in the manifest. Spoil gets the shipped bytes and returns those to
// publish in their place.
struct Spoiler {
  std::string Name;
  std::string Path;
  std::function<std::string(const std::string& shipped)> Spoil;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the object's
// raw bytes.
void PrintTo(const Spoiler& spoiler, std::ostream* out) { *out << spoiler.Name; }

struct SpoilingDownload : testing::TestWithParam<Spoiler> {
  static int SavedLevel() { return GameRun::Director().UserManager().UserLocalData()->CurrentLevel; }

  engine::TempFolder Folder;
  std::string Player = Folder / "player";
  DataServer Server;
};

TEST_P(SpoilingDownload, IsRefusedAndFetchedAgainOnceTheServerIsMended) {
  const std::string& path = GetParam().Path;
  const std::string good = DataServer::ShippedBytes(path);
  MainConfigs offered = Server.Manifest();
  // Installed before the version is raised, so the player's folder matches the manifest in all but
  // one file, and only that file is due.
  Server.Install(Player, offered);
  for (ConfigItem& item : offered.ConfigFiles)
    if (item.LocalPath == path) item.Version = 2;
  {
    // The inner scope ends this run before the second one opens the same folder.
    GameRun game(Player, {}, playtest::ReturningPlayer(PlayersLevel));
    const support::CoreLogCapture diagnostics;
    Server.Publish(offered, {{path, {GetParam().Spoil(good)}}});
    ASSERT_TRUE(game.ReachHome());
    // The manifest and the one raised file are fetched, nothing else, and the bytes on the disk
    // stay the shipped ones.
    EXPECT_THAT(Server.Fetched(), ElementsAre(Core::GameConst::MainGameConfigFileName, path));
    EXPECT_EQ(engine::Files::Read(Player + "/" + path), good);
    EXPECT_THAT(diagnostics.Messages(), testing::Contains(testing::StartsWith("The download of " + path)));
    // The level plays as the shipped files make it, priced.
    EXPECT_EQ(SavedLevel(), PlayersLevel);
    EXPECT_EQ(CurrentLevelMoves(), 29);
    EXPECT_EQ(Core::GameDataManager::LevelDefinition()->Cost, 350);
    EXPECT_EQ(Core::GameDataManager::GetSkillCostByTemplate(Core::SkillCostTemplate::FiveMove).front(), 1580);
  }

  // The server mends its ways. The refused file is still due, and the record still holds the player's level.
  Server.Publish(offered);
  // The server's list covers both runs, so its length is noted here and that many entries are
  // erased below, leaving what the second run fetched.
  const std::size_t fetchedBefore = Server.Fetched().size();
  // With no record passed, the game starts on the one in the folder, so the level checked below is
  // the one that the first run left there.
  GameRun game(Player, {}, std::nullopt);
  ASSERT_TRUE(game.ReachHome());
  std::vector<std::string> fetched = Server.Fetched();
  fetched.erase(fetched.begin(), fetched.begin() + static_cast<std::ptrdiff_t>(fetchedBefore));
  EXPECT_THAT(fetched, ElementsAre(Core::GameConst::MainGameConfigFileName, path));
  EXPECT_EQ(SavedLevel(), PlayersLevel);
}

INSTANTIATE_TEST_SUITE_P(Files, SpoilingDownload,
                         testing::Values(Spoiler{"KindsCutToTheFirstFour",
                                                 "Definitions/BoardObjectDefinition.bytes", FirstKindsOnly},
                                         Spoiler{"TuningThatPaysAndGivesNoMoves",
                                                 "Table/LevelDefinitionOverride.csv",
                                                 PayingTuningWithoutMoves},
                                         Spoiler{"PricesCutToEighteenRows",
                                                 "Table/SkillTemplate_FiveMove.csv", FirstPriceRowsOnly}),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace services_test
