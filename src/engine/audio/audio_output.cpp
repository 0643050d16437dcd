#include "engine/audio/audio_output.h"

#include <SDL.h>

#if defined(__linux__)
#include <dlfcn.h>
#endif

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

#if defined(__linux__)
// The system's sound library writes each step of a failed search for a device to standard error, which
// buries the one line that matters. Its reason reaches SDL's error text all the same.
void QuietSoundLibrary(const char*, int, const char*, int, const char*, ...) {}

// Quiets that library, if SDL uses it. Its handle stays open, so that the setting lasts for the process.
void SilenceSoundLibrary() {
  static const bool once = [] {
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"));
    return setHandler && setHandler(QuietSoundLibrary) == 0;
  }();
  static_cast<void>(once);
}
#else
void SilenceSoundLibrary() {}
#endif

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
  SilenceSoundLibrary();
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver) output.Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (output.Device == 0) {
    Log::Alert(std::string("No sound device, so the game plays silent: ") + SDL_GetError());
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
