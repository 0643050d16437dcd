// The loops of the software renderer over runs of pixels, for as many pixels at a time as the processor
// takes. Each gives the same pixels whichever number that is.
#pragma once

#include "engine/render/pixel_math.h"

namespace engine {

// A straight line of places across a texture: `Start` and one `Step` for each pixel along it.
struct TextureLine {
  float StartX, StepX, StartY, StepY;
};

struct PixelRunTable {
  // Mixes row `upper` with `lower`, whose share is `shareOfLower` out of 256, from column `from` up to `to`.
  void (*MixRows)(const Pixel* upper, const Pixel* lower, Pixel shareOfLower, Pixel* mixed, int from, int to);
  // Filters between each mixed texel in `columns` and the next one, by its share in `shares`, from `from`
  // up to `to`; `from` is a multiple of the pixels at once, and the columns are worked out up to the next
  // one.
  void (*SampleColumns)(const Pixel* mixed, const int* columns, const Pixel* shares, Pixel* result, int from,
                        int to);
  // The pixels `first + from` up to `first + to` of a line across a texture, with bilinear filtering.
  void (*SampleSlanted)(const Pixel* texels, int width, int height, const TextureLine& line, int first,
                        int from, int to, Pixel* result);
  void (*Blend)(const Pixel* source, Pixel tint, Pixel* target, int count);
  void (*Paint)(Pixel colour, Pixel* target, int count);
};

// Four pixels at a time, for any processor.
const PixelRunTable& NarrowRuns();
// The fastest that this processor runs.
const PixelRunTable& FastestRuns();

template <int Count>
struct PixelRuns : PixelMath<Count> {
  using Math = PixelMath<Count>;
  using typename Math::Floats;
  using typename Math::Ints;
  using typename Math::Lanes;
  using typename Math::Pixels;

  // 0, 1, 2 and so on.
  static Floats Counting() {
    Floats counting;
    for (int lane = 0; lane < Count; ++lane) counting[lane] = static_cast<float>(lane);
    return counting;
  }

  // Places along one axis of a texture: the texel at or before each, and the share of the next.
  struct Places {
    Ints Texel;
    Pixels ShareOfNext;

    // Those from `first` on of a line. The last texel is only ever the next one, unless it is the only one.
    Places(float start, float step, int first, int texels) {
      const float last = (texels - 1) * 256.f - 1;
      Floats at = (start + (Counting() + static_cast<float>(first)) * step) * 256.f;
      at = at < last ? at : last;
      const Ints fixed = __builtin_convertvector(at > 0 ? at : 0, Ints);
      Texel = fixed >> 8;
      ShareOfNext = reinterpret_cast<Pixels>(fixed & 255);
    }
  };

  static Pixels Gather(const Pixel* texels, const int* at) {
    Pixels gathered;
    for (int lane = 0; lane < Count; ++lane) gathered[lane] = texels[at[lane]];
    return gathered;
  }

  static void MixRows(const Pixel* upper, const Pixel* lower, Pixel shareOfLower, Pixel* mixed, int from,
                      int to) {
    const Lanes down = Math::Shares(Pixels{} + shareOfLower);
    int x = from;
    for (; x + Count <= to; x += Count)
      Math::Store(Math::Mix(Math::Load(upper + x), Math::Load(lower + x), down), mixed + x);
    for (; x < to; ++x) mixed[x] = Math::Mix(Pixels{upper[x]}, Pixels{lower[x]}, down)[0];
  }

  static void SampleColumns(const Pixel* mixed, const int* columns, const Pixel* shares, Pixel* result,
                            int from, int to) {
    for (int i = from; i < to; i += Count) {
      Math::Store(Math::Mix(Gather(mixed, columns + i), Gather(mixed + 1, columns + i),
                            Math::Shares(Math::Load(shares + i))),
                  result + i);
    }
  }

  static void SampleSlanted(const Pixel* texels, int width, int height, const TextureLine& line, int first,
                            int from, int to, Pixel* result) {
    const Pixel* upper = texels;
    const Pixel* lower = height > 1 ? upper + width : upper;
    const int next = width > 1;
    for (int i = from; i < to; i += Count) {
      const Places across(line.StartX, line.StepX, first + i, width),
          down(line.StartY, line.StepY, first + i, height);
      const Ints offsets = down.Texel * width + across.Texel;
      int at[Count];
      std::memcpy(at, &offsets, sizeof at);
      const Lanes right = Math::Shares(across.ShareOfNext);
      Math::Store(Math::Mix(Math::Mix(Gather(upper, at), Gather(upper + next, at), right),
                            Math::Mix(Gather(lower, at), Gather(lower + next, at), right),
                            Math::Shares(down.ShareOfNext)),
                  result + i);
    }
  }

  static constexpr PixelRunTable Table{&MixRows, &SampleColumns, &SampleSlanted, &Math::Blend, &Math::Paint};
};

}  // namespace engine
