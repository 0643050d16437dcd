// Pure tones to play, and the means to find them again in what the mixer put out.
#pragma once

#include <string>

#include "engine/application.h"
#include "engine/audio/wav.h"

namespace support {

inline constexpr double ToneLevel = 0.25;

// Writes a WAV file, making its folders. A stereo tone is in the left channel only.
void WriteTone(const std::string& path, double hertz, double seconds, int rate = 44'100, int channels = 1);
// Runs the application for that long, and reads back the file of what was heard. Capture must be on.
engine::Pcm Listen(engine::Application& application, double seconds);
// The amplitude of that frequency, where 1 is full scale.
double LevelOf(const engine::Pcm& sound, double hertz, int channel = 0);

}  // namespace support
