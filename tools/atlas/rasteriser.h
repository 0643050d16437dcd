// Renders drawings with rsvg-convert, keeping the results so that an edit re-renders only what it touches.
#pragma once

#include <filesystem>
#include <vector>

#include "atlas/bitmap.h"
#include "atlas/drawing.h"

namespace atlas {

// One bitmap for each drawing, in order. The cache folder is left holding these rasters and nothing else.
std::vector<Bitmap> Rasterise(const std::vector<Drawing>& drawings, const std::filesystem::path& cache);

}  // namespace atlas
