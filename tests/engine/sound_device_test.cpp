#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/application.h"
#include "engine/audio/audio_output.h"

namespace engine {
namespace {

// A computer without a sound card answers like this, and the system's library has much to say about it.
TEST(SoundDevice, AMissingOneIsOneLineOnStandardError) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "no-such-sound-card", 1);
  const Application app;

  testing::internal::CaptureStderr();
  const bool opened = AudioOutput::OpenDevice();
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_FALSE(opened);
  EXPECT_EQ(AudioOutput::CurrentMixer(), nullptr);
  EXPECT_THAT(said, testing::MatchesRegex("warning: No sound device, so the game plays silent: [^\n]+\n"));
}

}  // namespace
}  // namespace engine
