// Reads and writes pictures as rows of straight-alpha RGBA bytes, for tools that work on the pixels
// themselves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct RgbaPicture {
  int Width = 0;
  int Height = 0;
  // Four bytes a pixel, red first, rows from the top, no gaps.
  std::vector<std::uint8_t> Bytes;
};

// PNG or JPEG. Throws, naming the file, when it cannot be read.
RgbaPicture ReadRgbaFile(const std::string& path);
// JPEG at `jpegQuality` for a name that ends in ".jpg", otherwise PNG. Throws, naming the file, on failure.
void WriteRgbaFile(const std::string& path, int width, int height, const std::uint8_t* bytes,
                   int jpegQuality);

}  // namespace engine
