// Turns a score into sound.
#pragma once

#include "synth/score.h"

namespace synth {

inline constexpr int SampleRate = 32000;

// Mono samples at the score's loudness. What rings past the end of a loop sounds at its start.
std::vector<float> Render(const Score& score);
void WriteWave(const std::string& path, const std::vector<float>& samples);

}  // namespace synth
