// Where the voices are heard: on the sound device, in a recording or, until one of those is asked for,
// nowhere.
#pragma once

#include <string>

namespace engine {

class Mixer;

namespace AudioOutput {

// For the rest of the run. Answers false, and stays silent, when there is no device.
bool OpenDevice();

// Records what the device would play, in step with game time, from the next sound that starts.
// Throws when the device is open.
void StartCapture();
// Writes the recording so far as a WAV file, and begins the next.
void SaveCapture(const std::string& path);

// Null while nobody listens.
Mixer* CurrentMixer();

// The frame loop's part.
void Advance(float seconds);
void SetPaused(bool paused);

}  // namespace AudioOutput

}  // namespace engine
