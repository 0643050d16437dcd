/*
 * Parses line-based text into instruments and into scores of timed notes. Both readers run on
 * ForEachLine, which puts the path and line number on whatever a line's handler throws. ReadScore
 * first gathers the parts and makes notes of them only after the last line, when tempo and loop
 * length are settled. The notes point into the instrument map, which has to outlive the score.
 */
#include "synth/score.h"

#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

namespace synth {
namespace {

struct Part {
  const Instrument* Voice;
  double Gain;
  double StepBeats;
  std::vector<std::string> Steps;
};

// Calls `read` with the first word and the rest of every line that is not a comment.
void ForEachLine(const std::string& path,
                 const std::function<void(const std::string&, std::istream&)>& read) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    ++number;
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first.starts_with('#')) continue;
    try {
      read(first, words);
    } catch (const std::exception& fault) {
      throw std::runtime_error(fmt::format("{}:{}: {}", path, number, fault.what()));
    }
  }
}

double Number(std::istream& words) {
  double number = 0;
  if (!(words >> number)) throw std::runtime_error("expected a number");
  return number;
}

// "C4+Eb4+F#4" as frequencies.
std::vector<double> Chord(const std::string& text) {
  std::vector<double> frequencies;
  std::istringstream names(text);
  for (std::string name; std::getline(names, name, '+');) {
    // The position in this string is the semitone above C, with spaces for the black keys: E is 4,
    // A is 9. An empty name, as in "C4++E4", finds nothing here, so back() is not reached.
    const size_t key = std::string_view("C D EF G A B").find(name[0]);
    if (key == std::string_view::npos || !std::isdigit(name.back()))
      throw std::runtime_error("no note: " + name);
    // Eb4 gives 4 - 1 + 48 = 51, six semitones below A4, so about 311 Hz.
    const int semitone =
        static_cast<int>(key) + (name[1] == '#') - (name[1] == 'b') + 12 * (name.back() - '0');
    constexpr int A4 = 57;
    frequencies.push_back(440 * std::exp2((semitone - A4) / 12.0));
  }
  return frequencies;
}

bool IsChord(const std::string& step) { return step != "." && step != "-"; }

// In a loop, a part that is shorter than the loop repeats.
void AddNotes(const Part& part, double beatSeconds, Score& score) {
  if (part.Steps.empty()) return;
  const double stepSeconds = part.StepBeats * beatSeconds;
  // A loop of 8 seconds with steps of 0.25 has 32 steps, however many the part lists; step() wraps
  // around to fill them.
  const size_t count =
      score.LoopSeconds > 0 ? std::lround(score.LoopSeconds / stepSeconds) : part.Steps.size();
  const auto step = [&](size_t i) -> const std::string& { return part.Steps[i % part.Steps.size()]; };
  for (size_t i = 0; i < count; ++i) {
    if (!IsChord(step(i))) continue;
    // "C4 - - ." holds for three steps. As step() wraps, a "-" that opens the part prolongs the
    // last chord of the previous pass, but nothing is held past the loop's end.
    size_t held = 1;
    while (i + held < count && step(i + held) == "-") ++held;
    for (const double frequency : Chord(step(i)))
      score.Notes.push_back({part.Voice, i * stepSeconds, held * stepSeconds, frequency, part.Gain});
  }
}

}  // namespace

Instruments ReadInstruments(const std::string& path) {
  const std::map<std::string, double Instrument::*> settings = {
      {"attack", &Instrument::Attack},        {"decay", &Instrument::Decay},
      {"release", &Instrument::Release},      {"glide", &Instrument::Glide},
      {"glide-time", &Instrument::GlideTime}, {"noise", &Instrument::Noise}};
  Instruments instruments;
  ForEachLine(path, [&](const std::string& name, std::istream& words) {
    // A name that comes up again continues the same instrument: partials add up, settings are
    // replaced.
    Instrument& instrument = instruments[name];
    for (std::string word; words >> word;) {
      if (settings.contains(word)) {
        instrument.*settings.at(word) = Number(words);
      } else if (const size_t colon = word.find(':'); colon != std::string::npos) {
        // For "2:0.5", stod stops at the colon and yields the ratio 2; the gain is 0.5.
        instrument.Partials.push_back({std::stod(word), std::stod(word.substr(colon + 1))});
      } else {
        throw std::runtime_error("unknown setting " + word);
      }
    }
  });
  return instruments;
}

Score ReadScore(const std::string& path, const Instruments& instruments) {
  Score score;
  std::vector<Part> parts;
  double beatSeconds = 1;
  ForEachLine(path, [&](const std::string& first, std::istream& words) {
    if (first == "tempo") {
      beatSeconds = 60 / Number(words);
    } else if (first == "loop") {
      // Converted at once, so the tempo line has to come before this one: at 120 beats a minute,
      // 16 beats make 8 seconds.
      score.LoopSeconds = Number(words) * beatSeconds;
    } else if (first == "echo") {
      score.EchoSeconds = Number(words) * beatSeconds;
    } else if (first == "loudness") {
      score.Loudness = Number(words);
    } else if (instruments.contains(first)) {
      // Braces evaluate from left to right, so the gain is read before the step length.
      parts.push_back({&instruments.at(first), Number(words), Number(words)});
    } else if (first == "|" && !parts.empty()) {
      for (std::string step; words >> step;) {
        if (step == "|") continue;
        // The result is dropped: parsing here makes a bad note fail while its line number is still
        // known.
        if (IsChord(step)) Chord(step);
        parts.back().Steps.push_back(step);
      }
    } else {
      throw std::runtime_error("unknown instrument or setting " + first);
    }
  });
  for (const Part& part : parts) AddNotes(part, beatSeconds, score);
  if (score.Notes.empty()) throw std::runtime_error(path + ": no notes");
  return score;
}

}  // namespace synth
