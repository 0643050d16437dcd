// Mixing of pixels, four at a time, in the compiler's portable vector types.
#pragma once

#include <cstring>

#include "engine/render/bitmap.h"

namespace engine {

inline constexpr int PixelsAtOnce = 4;

using Pixels = Pixel __attribute__((vector_size(16)));
// Two channels of each of four pixels, with room to multiply them; or a share, from 0 to 256, for each.
using Lanes = std::uint16_t __attribute__((vector_size(16)));

inline Pixels Load(const Pixel* from) {
  Pixels pixels;
  std::memcpy(&pixels, from, sizeof pixels);
  return pixels;
}

inline void Store(Pixels pixels, Pixel* to) { std::memcpy(to, &pixels, sizeof pixels); }

inline Lanes BlueAndRed(Pixels pixels) { return reinterpret_cast<Lanes>(pixels) & 255; }
inline Lanes GreenAndAlpha(Pixels pixels) { return reinterpret_cast<Lanes>(pixels) >> 8; }
inline Pixels Join(Lanes blueAndRed, Lanes greenAndAlpha) {
  return reinterpret_cast<Pixels>(blueAndRed | greenAndAlpha << 8);
}

// One share for each pixel, given to both its lanes.
inline Lanes Shares(Pixels shares) { return reinterpret_cast<Lanes>(shares | shares << 16); }
inline Lanes ShareOf(Lanes bytes) { return bytes + (bytes >> 7); }
inline Lanes Scaled(Lanes channels, Lanes share) { return (channels * share + 128) >> 8; }

inline Pixels Mix(Pixels a, Pixels b, Lanes shareOfB) {
  const auto mix = [=](Lanes from, Lanes to) { return (from * (256 - shareOfB) + to * shareOfB + 128) >> 8; };
  return Join(mix(BlueAndRed(a), BlueAndRed(b)), mix(GreenAndAlpha(a), GreenAndAlpha(b)));
}

inline Pixels Multiply(Pixels pixels, Pixels tint) {
  return Join(Scaled(BlueAndRed(pixels), ShareOf(BlueAndRed(tint))),
              Scaled(GreenAndAlpha(pixels), ShareOf(GreenAndAlpha(tint))));
}

// `top` laid over `bottom`. Light that adds up beyond white stays white.
inline Pixels Over(Pixels top, Pixels bottom) {
  using SignedLanes = std::int16_t __attribute__((vector_size(16)));
  const Lanes showing = 256 - ShareOf(Shares(top >> 24));
  const auto over = [=](Lanes upper, Lanes lower) {
    const auto sum = reinterpret_cast<SignedLanes>(upper + Scaled(lower, showing));
    return reinterpret_cast<Lanes>(sum < 255 ? sum : 255);
  };
  return Join(over(BlueAndRed(top), BlueAndRed(bottom)), over(GreenAndAlpha(top), GreenAndAlpha(bottom)));
}

// Whether all four pixels are wholly clear, or all wholly opaque.
inline bool AreClear(Pixels pixels) {
  std::uint64_t halves[2];
  std::memcpy(halves, &pixels, sizeof halves);
  return (halves[0] | halves[1]) == 0;
}
inline bool AreOpaque(Pixels pixels) {
  std::uint64_t halves[2];
  const Pixels alphas = pixels | 0x00FFFFFF;
  std::memcpy(halves, &alphas, sizeof halves);
  return (halves[0] & halves[1]) == ~std::uint64_t{0};
}

// Lays a run of pixels, tinted, over `target`. A clear pixel leaves the target as it is, whatever the tint,
// and an opaque one hides it: `Over` comes to exactly that, so both skip it.
inline void Blend(const Pixel* source, Pixel tint, Pixel* target, int count) {
  const Pixels tints = Pixels{} + tint;
  int i = 0;
  for (; i + PixelsAtOnce <= count; i += PixelsAtOnce) {
    const Pixels texels = Load(source + i);
    if (AreClear(texels)) continue;
    const Pixels top = tint == 0xFFFFFFFF ? texels : Multiply(texels, tints);
    Store(AreOpaque(top) ? top : Over(top, Load(target + i)), target + i);
  }
  for (; i < count; ++i) target[i] = Over(Multiply(Pixels{source[i]}, tints), Pixels{target[i]})[0];
}

}  // namespace engine
