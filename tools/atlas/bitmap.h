// A picture in memory, with straight alpha, and the edge treatment that filtered sampling needs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace atlas {

struct Pixel {
  std::uint8_t R = 0, G = 0, B = 0, A = 0;
  bool operator==(const Pixel&) const = default;
};

class Bitmap {
 public:
  Bitmap(int width, int height);
  static Bitmap Load(const std::filesystem::path& file);

  int Width() const { return _width; }
  int Height() const { return _height; }
  Pixel& At(int x, int y) { return _pixels[y * _width + x]; }
  const Pixel& At(int x, int y) const { return _pixels[y * _width + x]; }

  // Gives clear pixels the colour of visible ones nearby; left black, they would filter into a dark fringe.
  void BleedColour(int reach);
  // Copies `sprite` to (x, y) and repeats its outermost pixels `padding` times on every side.
  void PasteExtruded(const Bitmap& sprite, int x, int y, int padding);

  // JPEG for a name that ends in ".jpg", otherwise PNG.
  void Save(const std::filesystem::path& file) const;

 private:
  int _width;
  int _height;
  std::vector<Pixel> _pixels;
};

}  // namespace atlas
