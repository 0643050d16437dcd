// The shipped clips: every name that the game asks for, and sound that is fit to hear.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "audio/sound_names.h"
#include "engine/audio/clip.h"
#include "engine/audio/wav.h"
#include "engine/platform/folders.h"
#include "ui/view_type.h"

namespace {

using testing::IsSupersetOf;

constexpr double FullScale = 32768;

struct Shipped {
  std::string Name;
  engine::Pcm Sound;
};

std::vector<Shipped> Clips(const std::string& category = "") {
  std::vector<Shipped> clips;
  for (const engine::ClipFolder& folder : engine::FindClipFolders(engine::Folders::Resources() + "/Sounds"))
    if (category.empty() || folder.Name == category)
      for (const engine::ClipRef& clip : folder.Clips)
        clips.push_back({folder.Name + "/" + clip->Name(), *clip->Samples()});
  return clips;
}

double Seconds(const engine::Pcm& sound) { return static_cast<double>(sound.Frames()) / sound.Rate; }

double Peak(const engine::Pcm& sound) {
  const auto [low, high] = std::ranges::minmax(sound.Samples);
  return std::max(-static_cast<double>(low), static_cast<double>(high)) / FullScale;
}

// Decibels below full scale over the loudest tenth of a second.
double Loudness(const engine::Pcm& sound) {
  const std::size_t window = sound.Rate / 10 * sound.Channels;
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < sound.Samples.size(); ++i) {
    energy += std::pow(sound.Samples[i] / FullScale, 2);
    if (i >= window) energy -= std::pow(sound.Samples[i - window] / FullScale, 2);
    most = std::max(most, energy);
  }
  return 10 * std::log10(most / static_cast<double>(window));
}

// The largest jump from one sample to the next, across the seam when the sound is a loop.
double LargestStep(const engine::Pcm& sound, bool isLoop) {
  double largest = 0;
  const std::vector<std::int16_t>& s = sound.Samples;
  for (std::size_t i = 1; i < s.size(); ++i)
    largest = std::max(largest, std::abs(s[i] - s[i - 1]) / FullScale);
  return isLoop ? std::max(largest, std::abs(s.front() - s.back()) / FullScale) : largest;
}

double Edge(const engine::Pcm& sound, bool atEnd) {
  const auto& s = sound.Samples;
  return std::abs((atEnd ? s.back() : s.front()) / FullScale);
}

TEST(SoundContent, EveryNameThatTheGameAsksForIsThere) {
  using namespace Core;
  std::vector<std::string> names;
  for (const Shipped& clip : Clips()) names.push_back(clip.Name);
  std::vector<std::string> asked;
  for (const std::string_view name : SoundName::All)
    if (!name.ends_with("/Random")) asked.emplace_back(name);
  for (auto popup = ViewType::PopupLevelInfo; popup <= ViewType::PopupShop;
       popup = static_cast<ViewType>(static_cast<int>(popup) + 1))
    asked.push_back(std::string(SoundName::PopupCategory) + NameOf(popup));
  EXPECT_THAT(names, IsSupersetOf(asked));
  // A random pick needs clips to pick from, and music two at least, to change between visits.
  for (const std::string_view name : SoundName::All)
    if (name.ends_with("/Random")) {
      EXPECT_GE(Clips(std::string(name.substr(0, name.find('/')))).size(), 2) << name;
    }
}

TEST(SoundContent, MusicLoopsLongAndSeamlesslyUnderTheEffects) {
  double loudestMusic = -100;
  for (const char* category : {"BGMHome", "BGMPlay"}) {
    for (const Shipped& loop : Clips(category)) {
      SCOPED_TRACE(loop.Name);
      EXPECT_GE(Seconds(loop.Sound), 30);
      EXPECT_LT(Peak(loop.Sound), 0.65);
      // A seam that jumps further than the music ever does within itself would click at each pass.
      EXPECT_LE(LargestStep(loop.Sound, true), LargestStep(loop.Sound, false));
      EXPECT_THAT(Loudness(loop.Sound), testing::AllOf(testing::Ge(-15), testing::Le(-14)));
      loudestMusic = std::max(loudestMusic, Loudness(loop.Sound));
    }
  }
  for (const Shipped& effect : Clips()) {
    if (!effect.Name.starts_with("BGM")) {
      EXPECT_GT(Loudness(effect.Sound), loudestMusic) << effect.Name;
    }
  }
}

TEST(SoundContent, EffectsRiseAndDieAwayWithoutClicksOrClipping) {
  for (const Shipped& effect : Clips()) {
    if (effect.Name.starts_with("BGM")) continue;
    SCOPED_TRACE(effect.Name);
    EXPECT_LT(Seconds(effect.Sound), 3);
    EXPECT_LE(Peak(effect.Sound), 0.9);
    EXPECT_LT(Edge(effect.Sound, false), 0.001) << "a sound that starts at full strength clicks";
    EXPECT_LT(Edge(effect.Sound, true), 0.001) << "a sound cut off while it rings clicks";
    EXPECT_THAT(Loudness(effect.Sound), testing::AllOf(testing::Ge(-13), testing::Le(-6.5)));
  }
}

}  // namespace
