// What the player hears: the mixer's real output, captured from the running game.
#include <gmock/gmock.h>

#include <cmath>

#include "audio/sound_manager.h"
#include "audio/sound_palette.h"
#include "core/events/events.h"
#include "engine/audio/audio_output.h"
#include "engine/platform/temp_folder.h"
#include "support/game_run.h"
#include "support/sound_check.h"

namespace {

namespace Query = Core::Query;
using support::GameRun;

// Root mean square with full scale as 1, over the samples of all channels together. An empty
// recording gives NaN, which fails comparisons in either direction.
double Rms(const engine::Pcm& sound) {
  double sum = 0;
  for (const std::int16_t sample : sound.Samples) sum += std::pow(sample / 32768.0, 2);
  return std::sqrt(sum / static_cast<double>(sound.Samples.size()));
}

// The two limits lie a factor of ten apart, about 164 and 16 in sample values, so a level in
// between counts neither as heard nor as silent.
constexpr double Heard = 0.005;
constexpr double Silence = 0.0005;

struct MixerOutput : testing::Test {
  // The body runs after the members are built, so the capture starts with the game in place and
  // before the test's first step.
  MixerOutput() { engine::AudioOutput::StartCapture(); }

  static void Switch(bool sound, bool music) {
    Core::Post(Core::UserDataAction::ChangePlayerSetting,
               {Query::Pair("soundSetting", sound), Query::Pair("musicSetting", music)});
  }
  static void PlayEffect() { Core::Post(Core::SoundAction::Play, {Query::Pair("sound", "Popup/Win")}); }
  static engine::Voice* Music() { return GameRun::Director().SoundManager()._musicSource.Get(); }
  double Listen(double seconds) { return Rms(support::Listen(Game.App(), seconds)); }

  // Declared before Game, which takes its path from it, and so destroyed after it.
  engine::TempFolder Folder;
  GameRun Game{Folder / "player"};
};

TEST_F(MixerOutput, HoldsTheMusicAndTheEffectsAndFollowsBothSwitches) {
  ASSERT_TRUE(Game.ReachHome());
  ASSERT_NE(Music(), nullptr);
  const engine::ClipRef homeMusic = Music()->Clip;
  EXPECT_THAT(homeMusic->Name(), testing::AnyOf("driftwood_waltz", "low_tide"));
  // The music alone already passes Heard, so its own level is the mark that the effect has to
  // exceed.
  const double music = Listen(1);
  EXPECT_GT(music, Heard);
  PlayEffect();
  EXPECT_GT(Listen(1), music) << "an effect sounds over the music";

  Switch(true, false);
  Game.App().StepSeconds(1.5);
  EXPECT_LT(Listen(1), Silence) << "the music fades to silence";
  EXPECT_TRUE(Music()->IsPlaying()) << "and keeps its voice";
  PlayEffect();
  EXPECT_GT(Listen(0.5), Heard) << "effects still sound";

  // The effect gets 0.2 seconds to be under way when the switch goes off, so this tests a sound
  // that plays and not one that is refused. The music is off as well, so whatever is heard later
  // would be an effect.
  PlayEffect();
  Game.App().StepSeconds(0.2);
  Switch(false, false);
  Game.App().StepSeconds(1.3);
  EXPECT_LT(Listen(0.5), Silence) << "turning sound off fades the effects that play";
  PlayEffect();
  EXPECT_LT(Listen(0.5), Silence) << "and keeps new ones from playing";

  // Sound stays off, so what is heard now can only be the music.
  Switch(false, true);
  Game.App().StepSeconds(1);
  EXPECT_GT(Listen(1), Heard) << "the music fades back";
  EXPECT_EQ(Music()->Clip, homeMusic) << "where it was";
}

}  // namespace
