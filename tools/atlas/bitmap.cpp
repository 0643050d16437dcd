#include "atlas/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace atlas {
namespace {

constexpr int JpegQuality = 92;

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

void Check(bool succeeded, const std::filesystem::path& file) {
  if (!succeeded) throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
}

}  // namespace

Bitmap::Bitmap(int width, int height) : _width(width), _height(height), _pixels(width * height) {}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
  const Surface loaded(IMG_Load(file.c_str()));
  Check(loaded != nullptr, file);
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Check(rgba != nullptr, file);
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const char*>(rgba->pixels) + y * rgba->pitch;
    std::memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Pixel));
  }
  return bitmap;
}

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
      const auto mean = [weight](int sum) { return static_cast<std::uint8_t>(sum / weight); };
      At(x, y) = {mean(red), mean(green), mean(blue), 0};
    }
  }
}

void Bitmap::PasteExtruded(const Bitmap& sprite, int x, int y, int padding) {
  for (int v = -padding; v < sprite._height + padding; ++v) {
    for (int u = -padding; u < sprite._width + padding; ++u) {
      At(x + u, y + v) = sprite.At(std::clamp(u, 0, sprite._width - 1), std::clamp(v, 0, sprite._height - 1));
    }
  }
}

void Bitmap::Save(const std::filesystem::path& file) const {
  // SDL only reads the pixels, but has no constant surfaces.
  const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), _width, _height,
                                                        32, _width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
  Check(view != nullptr, file);
  const int result = file.extension() == ".jpg" ? IMG_SaveJPG(view.get(), file.c_str(), JpegQuality)
                                                : IMG_SavePNG(view.get(), file.c_str());
  Check(result == 0, file);
}

}  // namespace atlas
