// The colour of one pixel, as every picture in memory holds it.
#pragma once

#include <cstdint>

namespace engine {

// 0xAARRGGBB, the colour multiplied by the alpha, so that filtering never darkens an edge.
using Pixel = std::uint32_t;

}  // namespace engine
