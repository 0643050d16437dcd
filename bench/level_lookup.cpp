// How long level lookups take with 120 levels in the downloaded level file: the file is parsed once, and
// again only when it has changed on disk; and how long a downloaded one takes to be tried with the rest.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "core/game_const.h"
#include "core/game_director.h"
#include "data/content_review.h"
#include "data/game_content.h"
#include "data/game_data_manager.h"
#include "data/storage/data_files.h"
#include "data/user/user_manager.h"
#include "engine/application.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/scene.h"
#include "pack/project_content.h"

namespace {

using namespace Core;

constexpr int LevelCount = 120;

// A player on level 1 of 120 levels, none of which pays an extra reward, so that a search reads 51 of them.
struct World {
  World() {
    std::map<int, LevelDefinition> levels;
    for (int number = 1; number <= LevelCount; ++number)
      levels[number] =
          pack::ParseLevel(fmt::format("level {}\ngoals 2 x 32, 4 x crate\nmoves 24\nextra 0\nboard\n . . . "
                                       ". .\n . c1 . c1 .\n . . . . .\n"
                                       " . c1 . c1 .\n . . . . .\nground\n s1 . . . s1\n . . . . .\n . . k2 "
                                       ". .\n . . . . .\n s1 . . . s1\n",
                                       number));
    pack::WriteLevelFile(Writable.Path(), levels);
    // The shipped sheet of overrides tunes the campaign, extra rewards included; a sheet of no rows, stored
    // as a downloaded one, keeps it away.
    engine::Files::Write(Writable / GameConst::LevelDefinitionOverrideTableFieName,
                         "Tuning\nLevelName,Cost,LimitMoves,CoinReward,ExtraCoinReward\n");
    Path = Writable / DataFiles::Game().Levels.Path;
    Text = engine::Files::Read(Path);

    GameDirector::Instance()._userManager = Scene::Root().AddChild("UserManager").Add<UserManager>();
    GameDirector::SetState(GameState::Initialzing);
    PerRun<GameContent>().InitTableDefinitions();
  }

  engine::TempFolder Writable;
  engine::Application App{{.WritableFolder = Writable.Path()}};
  std::string Path;
  std::string Text;
};

World& TheWorld() {
  static World world;
  return world;
}

void ExtraRewardSearch(benchmark::State& state) {
  TheWorld();
  for (auto _ : state) {
    if (GameDataManager::GetNexExtraRewardLevelDefinition())
      state.SkipWithError("a level has an extra reward");
  }
}
BENCHMARK(ExtraRewardSearch)->Unit(benchmark::kMillisecond);

void LevelLookup(benchmark::State& state) {
  TheWorld();
  for (auto _ : state) benchmark::DoNotOptimize(GameDataManager::GetLevelDefinition(60));
}
BENCHMARK(LevelLookup)->Unit(benchmark::kMicrosecond);

// The same lookup when the file has been written again before each one, as a download does.
void LevelLookupOfAChangedFile(benchmark::State& state) {
  World& world = TheWorld();
  for (auto _ : state) {
    state.PauseTiming();
    engine::Files::Write(world.Path, world.Text);
    state.ResumeTiming();
    benchmark::DoNotOptimize(GameDataManager::GetLevelDefinition(60));
  }
}
BENCHMARK(LevelLookupOfAChangedFile)->Unit(benchmark::kMicrosecond);

// The check of a downloaded level file with the files that it works with, before it may replace the stored
// one: every level read as it is and as it would be.
void DownloadReview(benchmark::State& state) {
  const World& world = TheWorld();
  for (auto _ : state)
    if (FindSpoilage(DataFiles::Game().Levels.Path, world.Text)) state.SkipWithError("the file is refused");
}
BENCHMARK(DownloadReview)->Unit(benchmark::kMillisecond);

}  // namespace
