// The bank of named clips and its five voices, on their own.
#include "audio/sound_palette.h"

#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"
#include "support/sound_check.h"

namespace {

using Core::SoundPalette;

struct Palette : testing::Test {
  // Each tone gets a numbered folder, such as tones1/click.wav and tones2/click.wav, so two clips
  // can share a name without one file overwriting the other.
  engine::ClipRef Tone(const std::string& name, double seconds) {
    const std::string path = Folder / ("tones" + std::to_string(++_count) + "/" + name + ".wav");
    support::WriteTone(path, 440, seconds);
    return std::make_shared<engine::Clip>(path);
  }

  SoundPalette& Build() {
    SoundPalette* palette = nullptr;
    // As the scene sets it up: the palette starts once its bank is filled.
    engine::Scene::Build("Sound", engine::Scene::Root(), [&](engine::Node& root) {
      // Categories must be filled inside this callback: names are given when the palette starts,
      // and a bank filled later would come too late for them.
      palette = &root.AddChild("Palette").Add<SoundPalette>();
      palette->Categories = {{"UI", {Tone("click", 0.2), Tone("click", 0.2), Tone("coin_earn", 3)}},
                             {"BGM", {Tone("tune", 5)}},
                             {"Empty", {}}};
    });
    return *palette;
  }

  // Counts the music's voice too. A voice held by a fade after its clip has ended is not counted.
  static int Busy() {
    int busy = 0;
    for (const auto& voice : SoundPalette::Instance().Channels) busy += voice->IsPlaying() ? 1 : 0;
    return busy;
  }

  // App comes after Folder, so it is destroyed first, while the tone files' folder object still
  // exists.
  engine::TempFolder Folder;
  engine::Application App;
  int _count = 0;
};

TEST_F(Palette, NamesCategoriesAndTheRandomPick) {
  Build();
  // UI/click, UI/click1, UI/coin_earn and BGM/tune; the empty category adds none.
  EXPECT_THAT(SoundPalette::SoundTable(), testing::SizeIs(4));
  EXPECT_TRUE(SoundPalette::SoundTable().contains("UI/click1")) << "a second click gets a suffix";
  EXPECT_TRUE(SoundPalette::PlaySound("UI/click1", 1, 1));
  EXPECT_TRUE(SoundPalette::PlaySound("UI/Random", 1, 1));
  // Made after the sounds that succeed, so it holds only what the failing requests log.
  const support::LogCapture log;
  // Ten requests, three warnings: the second round must add none, and neither the empty name nor
  // Empty/Random is reported at all.
  for (int time = 0; time < 2; ++time)
    for (const char* nothing : {"", "UI/none", "Empty/Random", "Nowhere/Random", "click"})
      EXPECT_FALSE(SoundPalette::PlaySound(nothing, 1, 1)) << nothing;
  // Each name that the bank does not know, once; a known category without clips is no mistake.
  EXPECT_THAT(log.Messages(engine::LogKind::Warning),
              testing::ElementsAre(R"(There is no sound "UI/none")", R"(There is no sound "Nowhere/Random")",
                                   R"(There is no sound "click")"));
}

TEST_F(Palette, MusicKeepsOneOfFiveVoicesAndTheFifthEffectIsDropped) {
  Build();
  ASSERT_EQ(SoundPalette::Instance().Channels.size(), 5);
  SoundPalette::PlaySound("BGM/tune", 1, 1)->SetLooping(true);
  // The coin lasts 3 seconds and no time passes here, so the looping tune and four coins fill all
  // five voices. The next request gets an empty handle, and no playing sound is cut off for it.
  for (int effect = 0; effect < 4; ++effect) EXPECT_TRUE(SoundPalette::PlaySound("UI/coin_earn", 1, 1));
  EXPECT_FALSE(SoundPalette::PlaySound("UI/click", 1, 1));
  EXPECT_EQ(Busy(), 5);
}

TEST_F(Palette, AFadingVoiceStaysTakenUntilItsFadeEnds) {
  Build();
  const engine::Handle<engine::Voice> click = SoundPalette::PlaySound("UI/click", 1, 1);
  SoundPalette::DownVolumeAndStop(*click);
  // The click lasts 0.2 seconds and its fade 1.25, so at 0.5 the voice is silent but not yet free.
  App.StepSeconds(0.5);
  EXPECT_FALSE(click->IsPlaying()) << "the clip is over";
  const engine::Handle<engine::Voice> later = SoundPalette::PlaySound("UI/coin_earn", 1, 1);
  EXPECT_NE(later.Get(), click.Get()) << "but the fade still holds its voice";
  // This brings the time to 1.5 seconds, past the end of the fade, while the later coin is 1
  // second into its 3. Had it been given the click's voice, the end of the fade would have stopped
  // it.
  App.StepSeconds(1);
  EXPECT_TRUE(later->IsPlaying()) << "so the end of the fade stops nothing else";
  EXPECT_FLOAT_EQ(later->Volume(), 1);
}

TEST_F(Palette, StoppingANameFadesItInAnyCategoryAndSoundOffLeavesTheMusic) {
  Build();
  const auto music = SoundPalette::PlaySound("BGM/tune", 1, 1);
  music->SetLooping(true);
  const auto coin = SoundPalette::PlaySound("UI/coin_earn", 1, 1);
  // Only the part after the slash decides which sounds stop, so a category that the bank does not
  // have still finds the coin.
  SoundPalette::StopSound("Other/coin_earn");
  // Half of the 1.25 second fade, hence a volume near 0.5; the tolerance allows for whole frames.
  App.StepSeconds(0.625);
  EXPECT_NEAR(coin->Volume(), 0.5, 0.02) << "over 1.25 s";
  // 1.325 seconds in all. The coin's clip runs for 3, so it is the fade that has ended it.
  App.StepSeconds(0.7);
  EXPECT_FALSE(coin->IsPlaying());

  const auto click = SoundPalette::PlaySound("UI/click", 1, 1);
  SoundPalette::StopSound();
  App.StepSeconds(1.3);
  EXPECT_FALSE(click->IsPlaying());
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_FLOAT_EQ(music->Volume(), 1);
}

}  // namespace
