// Which sounds and which music the game's events bring, under the player's two switches.
#include "audio/sound_manager.h"

#include <gmock/gmock.h>

#include "audio/play_sound.h"
#include "audio/sound_palette.h"
#include "core/events/events.h"
#include "engine/canvas/button.h"
#include "engine/platform/temp_folder.h"
#include "support/game_run.h"

namespace {

namespace Query = Core::Query;
using Core::SoundPalette;
using support::GameRun;
using testing::AnyOf;

// The static helpers reach the running game through its director and the palette's instance, so
// they hold only while Game lives. Each test gets a fixture of its own, and switches set in one do
// not carry over to the next.
struct SoundManager : testing::Test {
  static void Switch(bool sound, bool music) {
    Core::Post(Core::UserDataAction::ChangePlayerSetting,
               {Query::Pair("soundSetting", sound), Query::Pair("musicSetting", music)});
  }
  static engine::Voice& Music() {
    return engine::Require(GameRun::Director().SoundManager()._musicSource.Get(), "the music's voice");
  }
  // The voices that play the clip of that name.
  static std::vector<engine::Voice*> Playing(const std::string& clip) {
    // One entry for each voice, so a clip that sounds twice counts as two. The clip is read only
    // after IsPlaying has said yes. The name is the bare clip's, without the category that a
    // request carries.
    std::vector<engine::Voice*> voices;
    for (const auto& voice : SoundPalette::Instance().Channels)
      if (voice->IsPlaying() && voice->Clip->Name() == clip) voices.push_back(voice.Get());
    return voices;
  }

  engine::TempFolder Folder;
  GameRun Game{Folder / "player"};
};

TEST_F(SoundManager, MusicSwitchedOffAtHomeRunsSilentlyIntoALevelAndFadesBackThere) {
  ASSERT_TRUE(Game.ReachHome());
  // Holds the clip itself, so the comparisons below ask for the very same clip and not just an
  // equal name.
  const engine::ClipRef home = Music().Clip;
  EXPECT_THAT(home->Name(), AnyOf("driftwood_waltz", "low_tide"));
  Switch(true, false);
  ASSERT_TRUE(Game.Play());
  Game.App().StepSeconds(1.2);
  EXPECT_EQ(Music().Clip, home) << "no level music while the switch is off";
  EXPECT_FLOAT_EQ(Music().Volume(), 0);
  EXPECT_TRUE(Music().IsPlaying());

  Switch(true, true);
  // The switch brings the volume back but does not change the clip: the home music goes on inside
  // the level.
  Game.App().StepSeconds(1.2);
  EXPECT_EQ(Music().Clip, home);
  EXPECT_FLOAT_EQ(Music().Volume(), 1);
}

TEST_F(SoundManager, ALevelPlaysItsOwnMusicAndItsMoves) {
  ASSERT_TRUE(Game.ReachHome());
  ASSERT_TRUE(Game.Play());
  // Either name will do, as the pick is random. Neither is one of the home tunes, so the clip must
  // have changed on the way into the level.
  EXPECT_THAT(Music().Clip->Name(), AnyOf("rock_pool", "skipping_stones"));
  Game.Driver().Swipe(playtest::SwipeDirection::Left);
  EXPECT_THAT(Playing("move"), testing::SizeIs(1));
}

TEST_F(SoundManager, TheWinPopupFadesTheCoinsOut) {
  ASSERT_TRUE(Game.ReachHome());
  // Two voices with the same clip, so the popup has to fade both and not just the first that it
  // finds.
  Core::Post(Core::SoundAction::Play, {Query::Pair("sound", "UI/coin_earn")});
  Core::Post(Core::SoundAction::Play, {Query::Pair("sound", "UI/coin_earn")});
  ASSERT_THAT(Playing("coin_earn"), testing::SizeIs(2));
  Core::Post(Core::UIAction::ShowPopup, {Query::Pair("popup", "Win")});
  // No time passes between the post and this check: the event is handled before Post returns.
  EXPECT_THAT(Playing("Win"), testing::SizeIs(1));
  // Checked twice, since the coins have to fade and not break off: after 0.3 seconds a coin that
  // still plays must be quieter, and after 1.3 seconds none may play.
  Game.App().StepSeconds(0.3);
  for (const engine::Voice* coin : Playing("coin_earn")) EXPECT_LT(coin->Volume(), 1);
  Game.App().StepSeconds(1);
  EXPECT_THAT(Playing("coin_earn"), testing::IsEmpty());
}

TEST_F(SoundManager, WithSoundOffNoEffectPlays) {
  ASSERT_TRUE(Game.ReachHome());
  // Music stays on, so the last check can show that the sound switch leaves it alone.
  Switch(false, true);
  Core::Post(Core::SoundAction::Play, {Query::Pair("sound", "UI/click")});
  Core::Post(Core::UIAction::ShowPopup, {Query::Pair("popup", "PopupShop")});
  EXPECT_THAT(Playing("click"), testing::IsEmpty());
  EXPECT_THAT(Playing("PopupShop"), testing::IsEmpty());
  EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(SoundManager, APlaySoundAsksOnceForEachClickAndEachTimeItsObjectAppears) {
  ASSERT_TRUE(Game.ReachHome());
  engine::Node* node = nullptr;
  engine::Button* button = nullptr;
  engine::Scene::Build("Sounding", engine::Scene::Root(), [&](engine::Node& root) {
    node = &root.AddChild("Shell");
    button = &node->Add<engine::Button>();
    // The fields are set while the scene is still being built, so they are in place when the
    // object first appears and its sound is asked for.
    auto& sound = node->Add<Core::PlaySound>();
    sound._soundName = "UI/click";
    sound._playOnActive = true;
    sound._buttonSound = true;
  });
  node->SetActive(false);
  node->SetActive(true);
  EXPECT_THAT(Playing("click"), testing::SizeIs(2)) << "once on creation, once on coming back";
  // By now the component has been enabled twice. Had it registered with the button each time, this
  // click would add two sounds and make four. With the music that is five voices, just what the
  // palette has, so the surplus would show and not be dropped.
  button->Clicked();
  EXPECT_THAT(Playing("click"), testing::SizeIs(3)) << "registered once, however often it was enabled";
}

}  // namespace
