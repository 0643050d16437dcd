/*
 * Holds a picture as an SDL surface of three or four bytes a pixel and cuts bitmaps out of it. Cut
 * converts rows to premultiplied pixels as Reduce asks for them, so no full-size copy of the piece
 * is made here. SavePng works without a loaded picture and goes from a bitmap to a file.
 */
#include "engine/render/image_file.h"

#include <SDL_image.h>

#include "engine/platform/sdl.h"
#include "engine/render/resample.h"

namespace engine {
namespace {

Pixel Premultiplied(Pixel red, Pixel green, Pixel blue, Pixel alpha) {
  // The two early answers equal what the formula below would give, and save its divisions.
  if (alpha == 0) return 0;
  if (alpha == 255) return alpha << 24 | red << 16 | green << 8 | blue;
  // Adding 127 rounds to the nearest: a channel of 100 at alpha 127 is 49.8 and becomes 50, where
  // plain division would give 49.
  const auto times = [alpha](Pixel channel) { return (channel * alpha + 127) / 255; };
  return alpha << 24 | times(red) << 16 | times(green) << 8 | times(blue);
}

}  // namespace

ImageFile::ImageFile(std::string path) : _path(std::move(path)) {
  _surface = sdl::Own(IMG_Load(_path.c_str()), "read " + _path);
  // The two usual formats are read as they are: a converted copy of a page would double the peak of memory.
  const Uint32 format = _surface->format->format;
  // Both formats are named by the order of bytes in memory, so Cut finds red first on every
  // processor.
  if (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_RGB24) {
    _surface = sdl::Own(SDL_ConvertSurfaceFormat(_surface.get(), SDL_PIXELFORMAT_RGBA32, 0), "read " + _path);
  }
}

PixelRect ImageFile::Area() const { return {0, 0, _surface->w, _surface->h}; }

Bitmap ImageFile::Cut(const PixelRect& area, float scale) const {
  // Subtracting from the picture's size avoids a sum that could overflow. In a picture 100 wide,
  // an area at 90 may be 10 wide at most.
  if (area.X < 0 || area.Y < 0 || area.Width <= 0 || area.Height <= 0 || area.Width > _surface->w - area.X ||
      area.Height > _surface->h - area.Y) {
    throw std::runtime_error("a sprite lies outside " + _path);
  }
  const int stride = _surface->format->BytesPerPixel;
  const auto readRow = [&](int y, Pixel* row) {
    const auto* in = static_cast<const Uint8*>(_surface->pixels) + (area.Y + y) * _surface->pitch;
    in += area.X * stride;
    for (Pixel* end = row + area.Width; row != end; ++row, in += stride) {
      *row = Premultiplied(in[0], in[1], in[2], stride == 4 ? in[3] : 255);
    }
  };
  return Reduce(area.Width, area.Height, readRow, scale);
}

void ImageFile::SavePng(const Bitmap& bitmap, const std::string& path) {
  const auto surface =
      sdl::Own(SDL_CreateRGBSurfaceWithFormat(0, bitmap.Width(), bitmap.Height(), 24, SDL_PIXELFORMAT_RGB24),
               "write " + path);
  if (SDL_ConvertPixels(bitmap.Width(), bitmap.Height(), SDL_PIXELFORMAT_ARGB8888, bitmap.Row(0),
                        bitmap.Pitch(), SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0 ||
      IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    sdl::Fail("write " + path);
  }
}

}  // namespace engine
