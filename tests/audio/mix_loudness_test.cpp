// How loud the game is, and what its voices let through: the mixer's real output over levels played as a
// player would, heard whole, with the music alone and with the effects alone. The figures are printed:
//   build/bin/audio_tests --gtest_filter='MixLoudness.*'
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <iostream>
#include <set>

#include "audio/sound_palette.h"
#include "core/game_director.h"
#include "engine/audio/audio_output.h"
#include "engine/platform/clock.h"
#include "engine/platform/temp_folder.h"
#include "playtest/level_run.h"

namespace {

constexpr double FullScale = 32768;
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

double Decibels(double meanSquare) { return 10 * std::log10(meanSquare); }

struct Energy {
  double Sum = 0;
  std::size_t Samples = 0;

  void Add(const std::int16_t* samples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) Sum += std::pow(samples[i] / FullScale, 2);
    Samples += count;
  }
  double Level() const { return Decibels(Sum / static_cast<double>(Samples)); }
};

Energy Whole(const engine::Pcm& sound) {
  Energy energy;
  energy.Add(sound.Samples.data(), sound.Samples.size());
  return energy;
}

// Over the tenths of a second in which something sounds, so that the quiet between effects counts for
// nothing.
Energy WhileSounding(const engine::Pcm& sound) {
  const std::size_t window = sound.Rate / 10 * sound.Channels;
  Energy energy;
  for (std::size_t start = 0; start + window <= sound.Samples.size(); start += window) {
    const Energy part = [&] {
      Energy e;
      e.Add(sound.Samples.data() + start, window);
      return e;
    }();
    if (part.Level() >= -60) energy.Add(sound.Samples.data() + start, window);
  }
  return energy;
}

std::int16_t Peak(const engine::Pcm& sound) {
  const auto [low, high] = std::ranges::minmax(sound.Samples);
  return std::max<std::int16_t>(-(low + 1), high);
}

TEST(MixLoudness, AboutMinus16DecibelsWithTheEffectsFourToEightOverTheMusicAndNothingClipped) {
  Energy mix, music, effects;
  for (const int level : Levels) {
    const engine::Pcm whole = Play(level, true, true).Heard, musicAlone = Play(level, false, true).Heard,
                      effectsAlone = Play(level, true, false).Heard;
    const Energy levelMusic = Whole(musicAlone), levelEffects = WhileSounding(effectsAlone);
    std::cout << fmt::format(
        "level {:3}: {:5.1f} s, mix {:.1f} dB, music {:.1f} dB, effects {:.1f} dB, peak {}\n", level,
        static_cast<double>(whole.Frames()) / whole.Rate, Whole(whole).Level(), levelMusic.Level(),
        levelEffects.Level(), Peak(whole));
    EXPECT_THAT(levelEffects.Level() - levelMusic.Level(), testing::AllOf(testing::Ge(4), testing::Le(8)))
        << level;
    EXPECT_LT(Peak(whole), 32767) << level;
    for (const auto& [into, from] :
         {std::pair{&mix, Whole(whole)}, {&music, levelMusic}, {&effects, levelEffects}}) {
      into->Sum += from.Sum;
      into->Samples += from.Samples;
    }
  }
  std::cout << fmt::format("all: mix {:.1f} dB, music {:.1f} dB, effects {:.1f} dB\n", mix.Level(),
                           music.Level(), effects.Level());
  EXPECT_THAT(mix.Level(), testing::AllOf(testing::Ge(-17.5), testing::Le(-14.5)));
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
