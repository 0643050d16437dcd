/*
 * Plays generated sine tones through voices in a stepped application and measures what comes out.
 * A test starts the capture or opens a device first, then plays tones, then steps the application
 * or listens, since sound advances with game time. Levels are measured at one frequency at a time,
 * so several tones can share a mix and still be told apart.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "engine/audio/audio_output.h"
#include "engine/audio/voice.h"
#include "engine/platform/temp_folder.h"
#include "engine/scene/scene.h"
#include "engine/store/files.h"
#include "support/log_capture.h"
#include "support/sound_check.h"
#include "support/waiting.h"

namespace engine {
namespace {

using support::LevelOf;
using support::Listen;
using support::ToneLevel;

constexpr double Tolerance = 0.005;

struct Audio : testing::Test {
  // The file is named after its frequency alone, so a second tone of the same pitch overwrites the
  // first one's file. The scene owns the returned voice, which must not be used once its node is
  // destroyed.
  Voice& PlayTone(double hertz, double seconds, int rate = 44'100, int channels = 1) {
    const std::string path = Folder / (std::to_string(hertz) + ".wav");
    support::WriteTone(path, hertz, seconds, rate, channels);
    auto& voice = Scene::Root().AddChild("voice").Add<Voice>();
    voice.Clip = std::make_shared<Clip>(path);
    voice.Play();
    return voice;
  }

  // Declared before the application so that it is destroyed after it, and the clips' files outlast
  // the voices.
  TempFolder Folder;
  Application App;
};

TEST_F(Audio, WithoutADeviceVoicesStillKeepGameTime) {
  setenv("SDL_AUDIODRIVER", "none such", 1);
  EXPECT_FALSE(AudioOutput::OpenDevice());
  Voice& once = PlayTone(400, 1);
  Voice& looped = PlayTone(600, 1);
  looped.SetLooping(true);

  App.StepSeconds(0.9);
  EXPECT_TRUE(once.IsPlaying());
  App.StepSeconds(1.6);
  // Looping set after the end does not revive a finished voice.
  once.SetLooping(true);
  EXPECT_FALSE(once.IsPlaying());

  // At 2.5 seconds the one-second loop is halfway through its third pass, so it still plays at 2.9
  // and has ended by 3.1.
  looped.SetLooping(false);
  App.StepSeconds(0.4);
  EXPECT_TRUE(looped.IsPlaying()) << "the third pass plays to its end";
  App.StepSeconds(0.2);
  EXPECT_FALSE(looped.IsPlaying());
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Audio, ClipsOfAnyRateAreMixedAtTheirOwnPitchAndSide) {
  AudioOutput::StartCapture();
  PlayTone(400, 2).SetVolume(0.5f);
  // A quarter second holds 750 whole cycles, so the passes join in phase.
  PlayTone(3000, 0.25, 32'000, 2).SetLooping(true);
  PlayTone(700, 0.5, 8'000);

  const Pcm heard = Listen(App, 1);
  EXPECT_NEAR(static_cast<double>(heard.Frames()), heard.Rate, 1);
  EXPECT_NEAR(LevelOf(heard, 400, 0), ToneLevel / 2, Tolerance);
  EXPECT_NEAR(LevelOf(heard, 400, 1), ToneLevel / 2, Tolerance);
  EXPECT_NEAR(LevelOf(heard, 3000, 0), ToneLevel, Tolerance)
      << "a gap at the loop's seam would shift the phase";
  EXPECT_NEAR(LevelOf(heard, 3000, 1), 0, Tolerance);
  EXPECT_NEAR(LevelOf(heard, 700), ToneLevel / 2, Tolerance) << "it lasts half of the time";
}

TEST_F(Audio, PitchAndDistanceShapeTheSound) {
  AudioOutput::StartCapture();
  Voice& voice = PlayTone(400, 1);
  voice.Pitch = 2;
  voice.Node().SetWorldPosition({0, 4});
  voice.Play();
  EXPECT_NEAR(LevelOf(Listen(App, 0.4), 800), ToneLevel / 4, Tolerance);
  // At double pitch the one-second clip lasts 0.5 seconds, and 0.6 have now passed.
  App.StepSeconds(0.2);
  EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(Audio, APileOfSoundsAndItsSuddenEndMakeNoClick) {
  AudioOutput::StartCapture();
  for (int i = 0; i < 8; ++i) PlayTone(50, 1);
  App.Step(7);
  for (Node* node : Scene::Root().Children()) node->Destroy();
  App.Step(3);
  AudioOutput::SaveCapture(Folder / "heard.wav");

  const std::vector<std::int16_t> samples = ReadWav(Folder / "heard.wav").Samples;
  EXPECT_GT(std::ranges::max(samples), 30'000);
  EXPECT_LE(std::ranges::max(samples), 30'200) << "the pile is held under full scale";
  EXPECT_EQ(samples.back(), 0);
  // A 50 Hz wave of this height moves by roughly 200 between frames at 44,100 a second, so a jump
  // above 1000 is a click.
  EXPECT_EQ(std::ranges::adjacent_find(samples, [](int a, int b) { return std::abs(a - b) > 1000; }),
            samples.end());
}

TEST_F(Audio, TheDeviceReceivesTheMix) {
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (Folder / "device.raw").c_str(), 1);
  ASSERT_TRUE(AudioOutput::OpenDevice());
  PlayTone(1000, 1).SetLooping(true);

  EXPECT_TRUE(support::StepUntil(App, [&] {
    const std::string bytes = Files::Read(Folder / "device.raw");
    // A tenth of a second of stereo, taken from the file's end because its start may hold silence.
    Pcm latest{44'100, 2, std::vector<std::int16_t>(4410 * 2)};
    const std::size_t size = latest.Samples.size() * 2;
    if (bytes.size() < size) return false;
    bytes.copy(reinterpret_cast<char*>(latest.Samples.data()), size, bytes.size() - size);
    return std::abs(LevelOf(latest, 1000) - ToneLevel) < Tolerance;
  }));
}

TEST_F(Audio, LongClipsLeaveMemoryWhenTheyStop) {
  AudioOutput::StartCapture();
  Voice& music = PlayTone(400, 30, 8'000);
  // A weak pointer watches the samples without keeping them in memory itself.
  const std::weak_ptr samples = music.Clip->Samples();
  App.Step(2);
  EXPECT_FALSE(samples.expired());
  music.Stop();
  App.Step(2);
  EXPECT_TRUE(samples.expired());
}

TEST_F(Audio, FoldersAreListedInOrderWithoutTheirFaultyFiles) {
  EXPECT_TRUE(FindClipFolders(Folder / "absent").empty());
  for (const char* name : {"UI/b.wav", "UI/a.wav", "Fx/c.wav"}) support::WriteTone(Folder / name, 400, 0.1);
  const std::string good = Files::Read(Folder / "UI/a.wav");
  Files::Write(Folder / "UI/text.wav", "not a sound");
  // A plain WAV header takes 44 bytes, so no samples are left.
  Files::Write(Folder / "UI/header-only.wav", good.substr(0, 44));
  // Byte 34 begins the header's bits per sample, here turned from 16 to 8.
  Files::Write(Folder / "UI/eight-bit.wav", std::string(good).replace(34, 1, 1, 8));

  const support::LogCapture log;
  const auto folders = FindClipFolders(Folder.Path());
  std::vector<std::string> names;
  for (const ClipFolder& folder : folders)
    for (const ClipRef& clip : folder.Clips) names.push_back(folder.Name + "/" + clip->Name());
  EXPECT_THAT(names, testing::ElementsAre("Fx/c", "UI/a", "UI/b"));
  EXPECT_EQ(log.Messages(LogKind::Exception).size(), 3u);
}

}  // namespace
}  // namespace engine
