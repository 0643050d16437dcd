// One picture file of an atlas, and the rectangles in it that sprites show.
#pragma once

#include <string>
#include <vector>

#include "engine/render/pixel_rect.h"

namespace engine {

struct AtlasPage {
  // Sprites that are aliases of each other share one.
  struct Cutout {
    PixelRect Area;
    float PixelsPerUnit = 1;
  };

  std::string Path;
  std::vector<Cutout> Cutouts;
};

}  // namespace engine
