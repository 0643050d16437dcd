// Shipped data made from the project's own kinds and sheets, with levels of the test's choosing, and the
// game data service loaded from it for a player on a given level.
#pragma once

#include <filesystem>

#include "core/game_const.h"
#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "data/game_content.h"
#include "data/game_data_manager.h"
#include "data/storage/stored_layouts.h"
#include "data/user/user_manager.h"
#include "data/user/user_record_file.h"
#include "data_folders.h"
#include "engine/store/keyed_save_file.h"
#include "pack/catalogue.h"
#include "pack/project_content.h"
#include "pack/sheet_checks.h"

namespace Core {

class ShippedContent : public DataFolders {
 protected:
  using Levels = std::map<int, LevelDefinition>;

  ShippedContent() {
    const DataFiles::GameFiles& game = DataFiles::Game();
    Put(Shipped(game.BoardObjects.Path), Encode(game.BoardObjects.Key, Catalogue.Objects));
    Put(Shipped(game.Debuffs.Path), Encode(game.Debuffs.Key, Catalogue.Debuffs));
    game.ForEachSheet([this](const auto& sheet) {
      Put(Streaming(sheet.Path), Contents(pack::SheetSource(pack::ProjectContentFolder(), sheet.Path)));
    });
    GameDirector& director = GameDirector::Instance();
    director._userManager = Scene::Root().AddChild("UserManager").Add<UserManager>();
    // The skill sheet asks it for the sprites of its icons, which are none here.
    director._spawnManager = Scene::Root().AddChild("SpawnManager").Add<SpawnManager>();
  }

  template <class T>
  static std::string Encode(const std::string& key, const T& value) {
    return KeyedSaveFile::Encode({{key, ToStoredText(value)}});
  }

  // An open board of four by four, made of the project's own kinds.
  static LevelDefinition Level(int number, const std::string& settings = "") {
    const char* moves = settings.find("moves") != std::string::npos ? "" : "moves 20";
    return pack::ParseLevel(
        fmt::format("level {}\ngoals 3 x 16\n{}\n{}\nboard\n . . . .\n . . . .\n . . . .\n . . . .\n", number,
                    moves, settings));
  }
  static Levels Numbered(int first, int last) {
    Levels levels;
    for (int number = first; number <= last; ++number) levels[number] = Level(number, "extra 0");
    return levels;
  }
  void ShipLevels(const Levels& levels) { pack::WriteLevelFile(Shipped(""), levels); }
  void DownloadLevels(const Levels& levels) { pack::WriteLevelFile(Writable(""), levels); }

  // Loads the player's record, as start-up does when it enters Initialzing.
  static void PlayerAt(int level) {
    UserLocalData record;
    record.CurrentLevel = level;
    record.LevelIndex = 7;
    UserRecordFile::Save(record);
    GameDirector::SetState(GameState::Initialzing);
  }

  // The service's start-up routine; true once it has called back, false when it failed the application.
  bool Init() {
    bool isDone = false;
    Scene::Root().AddChild("Loader").Add<Component>().StartRoutine(
        GameDirector::GameDataManager().Init([&isDone] { isDone = true; }));
    for (int frame = 0; frame < 10 && !isDone && !engine::Application::ExitCode(); ++frame) _app.Step();
    return isDone;
  }

  static GameContent& Content() { return PerRun<GameContent>(); }

  // The project's kinds, so that a test follows them as they grow.
  const pack::Catalogue Catalogue = pack::Catalogue::Load(pack::ProjectContentFolder());
};

}  // namespace Core
