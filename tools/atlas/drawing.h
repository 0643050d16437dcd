// An SVG source file: what its root element says about the sprite that it becomes.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace atlas {

// Another name for the same pixels, at a multiple of the drawing's size.
struct Alias {
  std::string Name;
  double SizeFactor = 1;
};

struct Drawing {
  std::filesystem::path File;
  std::string Name;
  double Width = 0;  // Design units, as are Height and Border.
  double Height = 0;
  std::array<double, 4> Border{};  // Left, top, right, bottom.
  int PixelWidth = 0;
  int PixelHeight = 0;
  bool IsOpaque = false;
  std::vector<Alias> Aliases;
  std::size_t Fingerprint = 0;  // Changes with the file and with every part that it includes.
};

// The folder's drawings by name, leaving out the parts (`_*.svg`). Throws, naming the file, for one
// that is malformed or that the rasteriser would get wrong without saying so.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& folder);

}  // namespace atlas
