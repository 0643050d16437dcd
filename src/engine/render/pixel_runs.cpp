/*
 * Picks the pixel loops at run time: AVX2's where the processor has it, asked once and remembered,
 * otherwise those of four pixels.
 */
#include "engine/render/pixel_runs.h"

namespace engine {

#if defined(__x86_64__)
// In wide_pixel_runs.cpp, compiled for AVX2.
const PixelRunTable& WideRuns();
#endif

const PixelRunTable& NarrowRuns() { return PixelRuns<PixelsAtOnce>::Table; }

const PixelRunTable& FastestRuns() {
#if defined(__x86_64__)
  static const bool isWide = __builtin_cpu_supports("avx2");
  if (isWide) return WideRuns();
#endif
  return NarrowRuns();
}

}  // namespace engine
