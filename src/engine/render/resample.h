// Makes pictures smaller without losing their sharpness.
#pragma once

#include <functional>

#include "engine/render/bitmap.h"

namespace engine {

// Writes row `y` of a picture to `row`.
using RowReader = std::function<void(int y, Pixel* row)>;

// The picture at `scale` times its size, 1 at most. Rows are read once each, from the top, so the source need
// never exist as a bitmap.
Bitmap Reduce(int width, int height, const RowReader& readRow, float scale);
Bitmap Reduce(const Bitmap& source, float scale);

}  // namespace engine
