// Mixing of pixels, all four channels at a time in the 16-bit lanes of one integer.
#pragma once

#include "engine/render/bitmap.h"

namespace engine {

using WidePixel = std::uint64_t;

inline constexpr WidePixel LowBytes = 0x00FF00FF00FF00FF;
inline constexpr WidePixel Halves = 0x0080008000800080;

inline WidePixel Widen(Pixel pixel) { return (pixel | WidePixel{pixel} << 24) & LowBytes; }
inline Pixel Narrow(WidePixel wide) { return static_cast<Pixel>(wide | wide >> 24); }

// Shares run from 0 to 256.
inline unsigned ShareOf(unsigned byte) { return byte + (byte >> 7); }
inline WidePixel Mix(WidePixel a, WidePixel b, unsigned shareOfB) {
  return (a * (256 - shareOfB) + b * shareOfB + Halves) >> 8 & LowBytes;
}

// Channel by channel.
inline Pixel Multiply(Pixel pixel, Pixel tint) {
  const auto channel = [=](int shift) { return ((pixel >> shift & 255) * ShareOf(tint >> shift & 255) + 128) >> 8 << shift; };
  return channel(24) | channel(16) | channel(8) | channel(0);
}

// `top` laid over `bottom`. Light that adds up beyond white stays white.
inline Pixel Over(Pixel top, Pixel bottom) {
  if (top >> 24 == 255) return top;
  if (top == 0) return bottom;
  const WidePixel sum = Widen(top) + Mix(Widen(bottom), 0, ShareOf(top >> 24));
  const WidePixel overflows = sum >> 8 & LowBytes;
  return Narrow((sum | overflows * 255) & LowBytes);
}

}  // namespace engine
