// Reads PNG and JPEG files, and writes PNG files. Every failure throws.
#pragma once

#include <memory>
#include <string>

#include "engine/render/bitmap.h"

struct SDL_Surface;

namespace engine {

class ImageFile {
 public:
  explicit ImageFile(std::string path);

  PixelRect Area() const;
  // A part of the picture at `scale` times its size, 1 at most.
  Bitmap Cut(const PixelRect& area, float scale = 1) const;

  // The alpha is left out.
  static void SavePng(const Bitmap& bitmap, const std::string& path);

 private:
  std::string _path;
  std::shared_ptr<SDL_Surface> _surface;
};

}  // namespace engine
