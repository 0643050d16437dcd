// Mixing of pixels, several at a time, in the compiler's portable vector types.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/render/pixel.h"

namespace engine {

// Four pixels at a time fit any processor's vector registers. Eight fit those of AVX2, and only code compiled
// for it alone may use them (see wide_pixel_runs.cpp). The compiler takes no vector size that hangs on a
// template's argument, hence one specialisation for each count.
template <int Count>
struct VectorsOf;
#define ENGINE_PIXEL_VECTORS(count)                                           \
  template <>                                                                 \
  struct VectorsOf<count> {                                                   \
    using Pixels = Pixel __attribute__((vector_size(4 * count)));             \
    using Lanes = std::uint16_t __attribute__((vector_size(4 * count)));      \
    using SignedLanes = std::int16_t __attribute__((vector_size(4 * count))); \
    using Floats = float __attribute__((vector_size(4 * count)));             \
    using Ints = std::int32_t __attribute__((vector_size(4 * count)));        \
  }
ENGINE_PIXEL_VECTORS(4);
ENGINE_PIXEL_VECTORS(8);
#undef ENGINE_PIXEL_VECTORS

inline constexpr int PixelsAtOnce = 4, MostPixelsAtOnce = 8;

// `Lanes` holds two channels of each pixel, with room to multiply them; or a share, from 0 to 256, for each.
template <int Count>
struct PixelMath : VectorsOf<Count> {
  using typename VectorsOf<Count>::Pixels;
  using typename VectorsOf<Count>::Lanes;
  using typename VectorsOf<Count>::SignedLanes;

  static Pixels Load(const Pixel* from) {
    Pixels pixels;
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
  }
  static void Store(Pixels pixels, Pixel* to) { std::memcpy(to, &pixels, sizeof pixels); }

  static Lanes BlueAndRed(Pixels pixels) { return reinterpret_cast<Lanes>(pixels) & 255; }
  static Lanes GreenAndAlpha(Pixels pixels) { return reinterpret_cast<Lanes>(pixels) >> 8; }
  static Pixels Join(Lanes blueAndRed, Lanes greenAndAlpha) {
    return reinterpret_cast<Pixels>(blueAndRed | greenAndAlpha << 8);
  }

  // One share for each pixel, given to both its lanes.
  static Lanes Shares(Pixels shares) { return reinterpret_cast<Lanes>(shares | shares << 16); }
  static Lanes ShareOf(Lanes bytes) { return bytes + (bytes >> 7); }
  static Lanes Scaled(Lanes channels, Lanes share) { return (channels * share + 128) >> 8; }

  static Pixels Mix(Pixels a, Pixels b, Lanes shareOfB) {
    const auto mix = [=](Lanes from, Lanes to) {
      return (from * (256 - shareOfB) + to * shareOfB + 128) >> 8;
    };
    return Join(mix(BlueAndRed(a), BlueAndRed(b)), mix(GreenAndAlpha(a), GreenAndAlpha(b)));
  }

  static Pixels Multiply(Pixels pixels, Pixels tint) {
    return Join(Scaled(BlueAndRed(pixels), ShareOf(BlueAndRed(tint))),
                Scaled(GreenAndAlpha(pixels), ShareOf(GreenAndAlpha(tint))));
  }

  // `top` laid over `bottom`. Light that adds up beyond white stays white.
  static Pixels Over(Pixels top, Pixels bottom) {
    const Lanes showing = 256 - ShareOf(Shares(top >> 24));
    const auto over = [=](Lanes upper, Lanes lower) {
      const auto sum = reinterpret_cast<SignedLanes>(upper + Scaled(lower, showing));
      return reinterpret_cast<Lanes>(sum < 255 ? sum : 255);
    };
    return Join(over(BlueAndRed(top), BlueAndRed(bottom)), over(GreenAndAlpha(top), GreenAndAlpha(bottom)));
  }

  // Whether all the pixels are wholly clear, or all wholly opaque.
  static bool AreClear(Pixels pixels) {
    std::uint64_t quarters[Count / 2];
    std::memcpy(quarters, &pixels, sizeof quarters);
    std::uint64_t any = 0;
    for (const std::uint64_t quarter : quarters) any |= quarter;
    return any == 0;
  }
  static bool AreOpaque(Pixels pixels) {
    std::uint64_t quarters[Count / 2];
    const Pixels alphas = pixels | 0x00FFFFFF;
    std::memcpy(quarters, &alphas, sizeof quarters);
    std::uint64_t all = ~std::uint64_t{0};
    for (const std::uint64_t quarter : quarters) all &= quarter;
    return all == ~std::uint64_t{0};
  }

  // Lays a run of pixels, tinted, over `target`. A clear pixel leaves the target as it is, whatever the
  // tint, and an opaque one hides it: `Over` comes to exactly that, so both skip it.
  static void Blend(const Pixel* source, Pixel tint, Pixel* target, int count) {
    const Pixels tints = Pixels{} + tint;
    int i = 0;
    for (; i + Count <= count; i += Count) {
      const Pixels texels = Load(source + i);
      if (AreClear(texels)) continue;
      const Pixels top = tint == 0xFFFFFFFF ? texels : Multiply(texels, tints);
      Store(AreOpaque(top) ? top : Over(top, Load(target + i)), target + i);
    }
    for (; i < count; ++i) target[i] = Over(Multiply(Pixels{source[i]}, tints), Pixels{target[i]})[0];
  }

  // Lays `colour` over a run of `target`, as `Blend` lays a white texture tinted with it.
  static void Paint(Pixel colour, Pixel* target, int count) {
    const Pixels white = Pixels{} + 0xFFFFFFFF, top = Multiply(white, Pixels{} + colour);
    int i = 0;
    if (AreOpaque(top)) {
      for (; i < count; ++i) target[i] = top[0];
      return;
    }
    for (; i + Count <= count; i += Count) Store(Over(top, Load(target + i)), target + i);
    for (; i < count; ++i) target[i] = Over(top, Pixels{target[i]})[0];
  }
};

// Four at a time, for any processor.
inline void Blend(const Pixel* source, Pixel tint, Pixel* target, int count) {
  PixelMath<PixelsAtOnce>::Blend(source, tint, target, count);
}

}  // namespace engine
