/*
 * Moves pictures between files and plain RGBA bytes through SDL surfaces. Reading converts
 * whatever format the file had and then copies the rows out; writing wraps the caller's bytes in a
 * surface without copying them. A failure at any step ends in an exception with the path and SDL's
 * message.
 */
#include "engine/render/rgba_file.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/platform/sdl.h"

namespace engine {
namespace {

constexpr int BytesPerPixel = 4;

// Call it straight after the step it checks, as a later SDL call may replace the message.
void Check(bool succeeded, const std::string& path) {
  if (!succeeded) throw std::runtime_error(path + ": " + SDL_GetError());
}

}  // namespace

RgbaPicture ReadRgbaFile(const std::string& path) {
  const sdl::Owned<SDL_Surface> loaded(IMG_Load(path.c_str()));
  Check(loaded != nullptr, path);
  const sdl::Owned<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  Check(rgba != nullptr, path);
  RgbaPicture picture{rgba->w, rgba->h, {}};
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * BytesPerPixel;
  picture.Bytes.resize(rowBytes * rgba->h);
  // Copied row by row, because a surface's pitch may be larger than its pixels need.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(picture.Bytes.data() + y * rowBytes, static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                rowBytes);
  }
  return picture;
}

// `bytes` must hold `width * height * 4` bytes without gaps.
void WriteRgbaFile(const std::string& path, int width, int height, const std::uint8_t* bytes,
                   int jpegQuality) {
  // SDL only reads the pixels, but has no constant surfaces.
  const sdl::Owned<SDL_Surface> view(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(bytes), width, height, 32, width * BytesPerPixel, SDL_PIXELFORMAT_RGBA32));
  Check(view != nullptr, path);
  const int result = path.ends_with(".jpg") ? IMG_SaveJPG(view.get(), path.c_str(), jpegQuality)
                                            : IMG_SavePNG(view.get(), path.c_str());
  Check(result == 0, path);
}

}  // namespace engine
