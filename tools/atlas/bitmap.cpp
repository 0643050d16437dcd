/*
 * Keeps a picture as one row-major array of four-byte pixels, which lets it pass to and from the
 * file functions as plain bytes.
 */
#include "atlas/bitmap.h"

#include <algorithm>
#include <cstring>

#include "engine/render/rgba_file.h"

namespace atlas {
namespace {

constexpr int JpegQuality = 92;
// The pixels are handed on as the bytes of a file in memory.
static_assert(sizeof(Pixel) == 4);

}  // namespace

Bitmap::Bitmap(int width, int height) : _width(width), _height(height), _pixels(width * height) {}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  const engine::RgbaPicture picture = engine::ReadRgbaFile(file);
  Bitmap bitmap(picture.Width, picture.Height);
  // Bytes must hold no more than Width * Height * 4, the room that the constructor made.
  std::memcpy(bitmap._pixels.data(), picture.Bytes.data(), picture.Bytes.size());
  return bitmap;
}

// Works in place: a pixel that gains colour keeps alpha 0, so it adds nothing to the means of
// later ones.
void Bitmap::BleedColour(int reach) {
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (At(x, y).A != 0) continue;
      int red = 0, green = 0, blue = 0, weight = 0;
      for (int v = std::max(y - reach, 0); v <= std::min(y + reach, _height - 1); ++v) {
        for (int u = std::max(x - reach, 0); u <= std::min(x + reach, _width - 1); ++u) {
          const Pixel& near = At(u, v);
          red += near.R * near.A;
          green += near.G * near.A;
          blue += near.B * near.A;
          weight += near.A;
        }
      }
      if (weight == 0) continue;
      // The mean is weighted by alpha: red 200 at alpha 255 and red 100 at alpha 85 give 59500 /
      // 340 = 175.
      const auto mean = [weight](int sum) { return static_cast<std::uint8_t>(sum / weight); };
      At(x, y) = {mean(red), mean(green), mean(blue), 0};
    }
  }
}

void Bitmap::PasteExtruded(const Bitmap& sprite, int x, int y, int padding) {
  for (int v = -padding; v < sprite._height + padding; ++v) {
    for (int u = -padding; u < sprite._width + padding; ++u) {
      // Clamping makes columns -2 and -1 read column 0. The sprite must not be empty, and the
      // target needs room for the padding, as At checks no bounds.
      At(x + u, y + v) = sprite.At(std::clamp(u, 0, sprite._width - 1), std::clamp(v, 0, sprite._height - 1));
    }
  }
}

void Bitmap::Save(const std::filesystem::path& file) const {
  engine::WriteRgbaFile(file, _width, _height, &_pixels.data()->R, JpegQuality);
}

}  // namespace atlas
