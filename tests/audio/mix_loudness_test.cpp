// What the game's voices let through: the mixer's real output over levels played as a player would. The
// figures are printed:
//   build/bin/audio_tests --gtest_filter='MixLoudness.*'
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <iostream>
#include <set>

#include "audio/sound_palette.h"
#include "core/game_director.h"
#include "engine/audio/audio_output.h"
#include "engine/platform/clock.h"
#include "engine/platform/temp_folder.h"
#include "playtest/level_run.h"

namespace {

// A player looks at the board for a moment before each swipe.
constexpr double ThinkSeconds = 0.6;
constexpr std::uint64_t Seed = 7;
// From each shore, early and late.
constexpr int Levels[] = {3, 8, 14, 22, 33, 41, 57, 68, 79, 95, 112};

// When each clip began to sound, and which.
using Starts = std::multiset<std::pair<double, std::string>>;

struct PlayedLevel {
  engine::Pcm Heard;
  Starts Started;
};

// The level from its start to the end of its win screen's count, with the player's switches as given.
// `extraVoices` are added to the game's own.
PlayedLevel Play(int level, bool isSoundOn, bool isMusicOn, int extraVoices = 0) {
  Core::UserLocalData record = playtest::ReturningPlayer(level);
  record.PlayerSetting.IsSoundOn = isSoundOn;
  record.PlayerSetting.IsMusicOn = isMusicOn;
  scene::GameOptions options;
  options.App.Seed = Seed;
  playtest::Driver driver(options, record);
  Core::SoundPalette& palette = playtest::Driver::Director()->SoundPalette();
  EXPECT_EQ(palette.Channels.size(), 5) << "the game's palette has the voices of the rules";
  for (int i = 0; i < extraVoices; ++i)
    palette.Channels.emplace_back(palette.Node().AddChild("extra").Add<engine::Voice>());
  engine::AudioOutput::StartCapture();
  driver.Settle();

  PlayedLevel played;
  std::vector<std::pair<const void*, bool>> before(palette.Channels.size());
  driver.WatchFrames([&] {
    for (std::size_t i = 0; i < palette.Channels.size(); ++i) {
      const engine::Voice& voice = *palette.Channels[i];
      const std::pair<const void*, bool> now{voice.Clip.get(), voice.IsPlaying()};
      if (now.second && now != before[i]) played.Started.emplace(engine::Clock::Time(), voice.Clip->Name());
      before[i] = now;
    }
  });
  const engine::TempFolder folder;
  engine::AudioOutput::SaveCapture(folder / "home.wav");
  playtest::SimplePlayer player(Seed);
  playtest::PlayLevel(driver, player, level, ThinkSeconds);
  engine::AudioOutput::SaveCapture(folder / "level.wav");
  played.Heard = engine::ReadWav(folder / "level.wav");
  return played;
}

// A voice pool of five, one of them the music's, drops a sound only when a chain of merges asks for more at
// once, and then only a copy of one that sounds in that very frame: nothing that a player would miss.
TEST(MixLoudness, FiveVoicesDropOnlyCopiesOfASoundThatAlreadyPlays) {
  int dropped = 0, started = 0;
  for (const int level : Levels) {
    const Starts five = Play(level, true, true).Started, many = Play(level, true, true, 19).Started;
    Starts missing = many;
    for (const auto& start : five)
      if (const auto found = missing.find(start); found != missing.end()) missing.erase(found);
    for (const auto& start : missing)
      EXPECT_TRUE(five.contains(start)) << level << ": " << start.second << " at " << start.first;
    dropped += static_cast<int>(missing.size());
    started += static_cast<int>(many.size());
  }
  std::cout << fmt::format("five voices drop {} of {} sounds, each a copy of one that plays\n", dropped,
                           started);
}

}  // namespace
