#include "engine/audio/audio_output.h"

#include <SDL.h>

#include <optional>
#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/platform/log.h"
#include "engine/scene/handle.h"
#include "engine/scene/per_run.h"

namespace engine::AudioOutput {
namespace {

// 12 ms: a sound follows the finger, and the device still has time to spare.
constexpr int DeviceBufferFrames = 512;

struct Output {
  ~Output() {
    if (Device == 0) return;
    SDL_CloseAudioDevice(Device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  engine::Mixer Mixer;
  SDL_AudioDeviceID Device = 0;
  std::optional<Pcm> Capture;
  // The fraction of a frame by which the capture is behind.
  double FramesOwed = 0;
};

void FillDevice(void* mixer, Uint8* bytes, int length) {
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<std::int16_t*>(bytes), length / sizeof(std::int16_t)});
}

}  // namespace

bool OpenDevice() {
  Output& output = PerRun<Output>();
  if (output.Device != 0) return true;
  const SDL_AudioSpec wanted{.freq = Mixer::Rate,
                             .format = AUDIO_S16SYS,
                             .channels = Mixer::Channels,
                             .samples = DeviceBufferFrames,
                             .callback = FillDevice,
                             .userdata = &output.Mixer};
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver) output.Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (output.Device == 0) {
    Log::Info(std::string("No sound: ") + SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  output.Capture.reset();
  SetPaused(false);
  return true;
}

void StartCapture() {
  Output& output = PerRun<Output>();
  if (output.Device != 0) throw std::logic_error("Sound cannot be captured while the device plays it");
  output.Capture = Pcm{Mixer::Rate, Mixer::Channels};
}

void SaveCapture(const std::string& path) {
  Pcm& capture = Require(PerRun<Output>().Capture, "a sound capture");
  WriteWav(path, capture);
  capture.Samples.clear();
}

Mixer* CurrentMixer() {
  Output& output = PerRun<Output>();
  return output.Device != 0 || output.Capture ? &output.Mixer : nullptr;
}

void Advance(float seconds) {
  Output& output = PerRun<Output>();
  if (output.Capture) {
    output.FramesOwed += static_cast<double>(seconds) * Mixer::Rate;
    const auto frames = static_cast<std::size_t>(output.FramesOwed);
    output.FramesOwed -= static_cast<double>(frames);
    std::vector<std::int16_t>& samples = output.Capture->Samples;
    samples.resize(samples.size() + frames * Mixer::Channels);
    output.Mixer.Render(std::span(samples).last(frames * Mixer::Channels));
  }
  output.Mixer.ReleaseEnded();
}

void SetPaused(bool paused) {
  if (const SDL_AudioDeviceID device = PerRun<Output>().Device) SDL_PauseAudioDevice(device, paused);
}

}  // namespace engine::AudioOutput
