/*
 * Renders a score file to a wave file; the instruments stay alive throughout, as the notes point
 * into them.
 */
#include <iostream>

#include "synth/render.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: synth INSTRUMENTS SCORE WAV\n";
    return 2;
  }
  try {
    const synth::Instruments instruments = synth::ReadInstruments(argv[1]);
    synth::WriteWave(argv[3], synth::Render(synth::ReadScore(argv[2], instruments)));
  } catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
  }
}
