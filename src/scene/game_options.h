// What can be chosen on the command line.
#pragma once

#include <string>

#include "engine/application.h"

namespace CLI {
class App;
}

namespace scene {

struct GameOptions {
  engine::AppSettings App{.Title = "Pebbledrift"};
  std::string AnalyticsUrl;
  std::string ConfigUrl;
  std::string LogViewer;
};

// The screens that the game lays out on: portrait phones from 9:21 to tablets at 3:4, within a range of
// widths. The command line refuses any other.
struct ScreenRange {
  // Width to height, as whole numbers: the narrowest and the squattest.
  static constexpr int NarrowestWidth = 9, NarrowestHeight = 21;
  static constexpr int SquattestWidth = 3, SquattestHeight = 4;
  static constexpr int SmallestWidth = 360, LargestWidth = 2048;

  static bool Accepts(int width, int height);
  // The heights of the narrowest and of the squattest screen that is so wide.
  static int TallestFor(int width) { return width * NarrowestHeight / NarrowestWidth; }
  static int ShortestFor(int width) {
    return (width * SquattestHeight + SquattestWidth - 1) / SquattestWidth;
  }
  // The range in words.
  static std::string Description();
};

// Lets `parser` fill `options`.
void DeclareOptions(CLI::App& parser, GameOptions& options);

}  // namespace scene
