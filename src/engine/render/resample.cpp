/*
 * Shrinks a picture with a Catmull-Rom filter in two passes. For each row of the result, the
 * source rows under the kernel are first summed by weight into one row of floats, which is then
 * mixed across into pixels. The weights for both axes are worked out beforehand, and only the
 * latest source rows are kept, so memory grows with the kernel's height and not with the
 * picture's.
 */
#include "engine/render/resample.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr float KernelRadius = 2;
constexpr int Channels = sizeof(Pixel);
// Rows are padded to a multiple of this, which lets the compiler use vector instructions throughout.
constexpr int Lanes = 16;

// 1 at the centre, 0 at distance 1 and from 2 on, and slightly below 0 between those, such as
// -0.0625 at 1.5. The negative part is what keeps edges sharp.
float CatmullRom(float x) {
  x = std::abs(x);
  if (x < 1) return (1.5f * x - 2.5f) * x * x + 1;
  return x < 2 ? ((-0.5f * x + 2.5f) * x - 4) * x + 2 : 0;
}

// The run of source pixels that one reduced pixel is mixed from.
struct Taps {
  int First = 0;
  std::vector<float> Weights;

  int End() const { return First + static_cast<int>(Weights.size()); }
};

// The kernel is stretched by the reduction. From 100 pixels to 50 the step is 2, so pixel 10 is
// centred on 20.5 and takes the source pixels 17 to 24.
std::vector<Taps> TapsFor(int from, int to) {
  const float step = static_cast<float>(from) / to;
  std::vector<Taps> all(to);
  for (int i = 0; i < to; ++i) {
    const float center = (i + 0.5f) * step - 0.5f;
    Taps& taps = all[i];
    taps.First = std::max(0, static_cast<int>(std::ceil(center - KernelRadius * step)));
    const int last = std::min(from - 1, static_cast<int>(center + KernelRadius * step));
    for (int at = taps.First; at <= last; ++at) taps.Weights.push_back(CatmullRom((at - center) / step));
    const float sum = std::accumulate(taps.Weights.begin(), taps.Weights.end(), 0.f);
    // The kernel is cut off at the picture's edges and sampled unevenly elsewhere; weights that
    // sum to 1 keep a flat colour as it was.
    for (float& weight : taps.Weights) weight /= sum;
  }
  return all;
}

// `count` must be a multiple of `Lanes`, since whole groups are read and written.
void AddWeighted(float* __restrict sums, const std::uint8_t* __restrict bytes, int count, float weight) {
  for (int start = 0; start < count; start += Lanes) {
    for (int lane = 0; lane < Lanes; ++lane) sums[start + lane] += bytes[start + lane] * weight;
  }
}

Pixel MixAcross(const float* sums, const Taps& taps) {
  // Starts at a half so that the casts to int below round to the nearest.
  float mixed[Channels] = {0.5f, 0.5f, 0.5f, 0.5f};
  const float* source = sums + taps.First * Channels;
  for (const float weight : taps.Weights) {
    for (int c = 0; c < Channels; ++c) mixed[c] += source[c] * weight;
    source += Channels;
  }
  // The kernel overshoots at edges, but no colour may exceed its alpha.
  const int alpha = std::clamp(static_cast<int>(mixed[3]), 0, 255);
  const auto channel = [&](int c) { return std::clamp(static_cast<int>(mixed[c]), 0, alpha) << 8 * c; };
  return static_cast<Pixel>(alpha) << 24 | channel(2) | channel(1) | channel(0);
}

}  // namespace

Bitmap Reduce(int width, int height, const RowReader& readRow, float scale) {
  static_assert(std::endian::native == std::endian::little, "MixAcross takes the last byte for the alpha");
  const auto scaled = [scale](int length) {
    return std::clamp(static_cast<int>(std::lround(length * scale)), 1, length);
  };
  Bitmap result(scaled(width), scaled(height));
  if (result.Width() == width && result.Height() == height) {
    for (int y = 0; y < height; ++y) readRow(y, result.Row(y));
    return result;
  }

  const std::vector<Taps> across = TapsFor(width, result.Width());
  const std::vector<Taps> down = TapsFor(height, result.Height());
  // A width of 5 takes 20 bytes, padded to 32. The padding is summed too, but no tap reaches it.
  const int rowBytes = (width * Channels + Lanes - 1) / Lanes * Lanes;
  // A ring of rows: halving the height gives 4 * 2 + 2 = 10 slots for at most 9 taps, so no row is
  // overwritten while still needed.
  Bitmap recentRows(rowBytes / Channels, static_cast<int>(2 * KernelRadius * height / result.Height()) + 2);
  const auto slotOf = [&](int y) { return recentRows.Row(y % recentRows.Height()); };
  std::vector<float> sums(rowBytes);

  for (int y = 0, unread = 0; y < result.Height(); ++y) {
    for (; unread < down[y].End(); ++unread) readRow(unread, slotOf(unread));
    std::ranges::fill(sums, 0.f);
    for (int row = down[y].First; const float weight : down[y].Weights) {
      AddWeighted(sums.data(), reinterpret_cast<const std::uint8_t*>(slotOf(row++)), rowBytes, weight);
    }
    for (int x = 0; x < result.Width(); ++x) result.Row(y)[x] = MixAcross(sums.data(), across[x]);
  }
  return result;
}

Bitmap Reduce(const Bitmap& source, float scale) {
  const auto copyRow = [&](int y, Pixel* row) { std::copy_n(source.Row(y), source.Width(), row); };
  return Reduce(source.Width(), source.Height(), copyRow, scale);
}

}  // namespace engine
