// The text sources of the sounds: instrument recipes, and the scores that they play.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace synth {

// Times are in seconds.
struct Instrument {
  struct Partial {
    double Ratio, Gain;
  };

  std::vector<Partial> Partials;
  double Attack = 0.005;
  // How long the fundamental takes to fall to a third. Higher partials fall sooner.
  double Decay = 0.3;
  double Release = 0.1;
  // Semitones from which the pitch slides onto the note, and how fast.
  double Glide = 0;
  double GlideTime = 0.03;
  // The level of a hiss whose brightness follows the note.
  double Noise = 0;
};

struct Note {
  const Instrument* Voice;
  double Start, Length, Frequency, Gain;
};

struct Score {
  std::vector<Note> Notes;
  // Above 0 for music: the length of the seamless loop.
  double LoopSeconds = 0;
  double EchoSeconds = 0;
  // In dB below full scale, over the loudest tenth of a second.
  double Loudness = -17;
};

using Instruments = std::map<std::string, Instrument>;

// Both throw an error that names the file and line of a fault.
Instruments ReadInstruments(const std::string& path);
Score ReadScore(const std::string& path, const Instruments& instruments);

}  // namespace synth
