#include "engine/render/sampler.h"

#include <algorithm>

#include "engine/render/pixel_math.h"

namespace engine {
namespace {

using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));

// Four places along one axis of a texture: the texel at or before each, and the share of the next.
struct Places {
  Ints Texel;
  Pixels ShareOfNext;

  // Those from `first` on of a run. The last texel is only ever the next one, unless it is the only one.
  Places(float start, float step, int first, int texels) {
    const float last = (texels - 1) * 256.f - 1;
    Floats at = (start + (Floats{0, 1, 2, 3} + static_cast<float>(first)) * step) * 256.f;
    at = at < last ? at : last;
    const Ints fixed = __builtin_convertvector(at > 0 ? at : 0, Ints);
    Texel = fixed >> 8;
    ShareOfNext = reinterpret_cast<Pixels>(fixed & 255);
  }
};

Pixels Gather(const Pixel* texels, const int* at) {
  return Pixels{texels[at[0]], texels[at[1]], texels[at[2]], texels[at[3]]};
}

// Whether a sample that mixes the texel at `column` with the one `next` to it may show in `shown`.
bool MayShow(int column, int next, const ColumnSpan& shown) {
  return column + next >= shown.Begin && column < shown.End;
}

}  // namespace

Sampler::Sampler(int longestRun)
    : _white(longestRun, ToPixel({})),
      _result(longestRun + PixelsAtOnce),
      _columns(_result.size()),
      _sharesOfNext(_result.size()) {}

Sampler::Samples Sampler::Sample(const Bitmap& texture, Vec2 start, Vec2 step, int first, int count) {
  if (step.y == 0) return SampleAlongRow(texture, start.y, {start.x, step.x, first, count, texture.Width()});
  return SampleSlanted(texture, start, step, first, count);
}

void Sampler::PrepareColumns(const Run& run) {
  _run = run;
  _mixedRow.resize(run.TextureWidth + 1);
  for (int i = 0; i < run.Count; i += PixelsAtOnce) {
    const Places places(run.Start, run.Step, run.First + i, run.TextureWidth);
    std::memcpy(&_columns[i], &places.Texel, sizeof places.Texel);
    Store(places.ShareOfNext, &_sharesOfNext[i]);
  }
}

Sampler::Samples Sampler::SampleAlongRow(const Bitmap& texture, float y, const Run& run) {
  if (run != _run) PrepareColumns(run);
  const Places row(y, 0, 0, texture.Height());
  const int top = row.Texel[0], nextRow = texture.Height() > 1;
  const int* columns = _columns.data();
  // The columns only ever grow or only ever shrink along the run, so the pixels that may show lie together.
  const ColumnSpan shown = texture.ShownSpanFrom(top);
  const int next = run.TextureWidth > 1;
  int begin = 0, end = run.Count;
  while (begin < end && !MayShow(columns[begin], next, shown)) ++begin;
  while (end > begin && !MayShow(columns[end - 1], next, shown)) --end;
  if (begin == end) return {_result.data(), 0, 0};

  const Pixel* upper = texture.Row(top);
  const Pixel* lower = upper + nextRow * texture.Width();
  const Lanes down = Shares(row.ShareOfNext);
  Pixel *mixed = _mixedRow.data(), *result = _result.data();
  const Pixel* shares = _sharesOfNext.data();

  const auto [firstColumn, lastColumn] = std::minmax(columns[begin], columns[end - 1]);
  const int mixedEnd = std::min(lastColumn + 2, run.TextureWidth);
  int x = firstColumn;
  for (; x + PixelsAtOnce <= mixedEnd; x += PixelsAtOnce)
    Store(Mix(Load(upper + x), Load(lower + x), down), mixed + x);
  for (; x < mixedEnd; ++x) mixed[x] = Mix(Pixels{upper[x]}, Pixels{lower[x]}, down)[0];

  // From the start of a group of columns, each of which was worked out for all its pixels.
  for (int i = begin - begin % PixelsAtOnce; i < end; i += PixelsAtOnce) {
    Store(Mix(Gather(mixed, columns + i), Gather(mixed + 1, columns + i), Shares(Load(shares + i))),
          result + i);
  }
  return {result, begin, end};
}

Sampler::Samples Sampler::SampleSlanted(const Bitmap& texture, Vec2 start, Vec2 step, int first, int count) {
  const int width = texture.Width(), height = texture.Height();
  const Pixel* upper = texture.Row(0);
  const Pixel* lower = height > 1 ? upper + width : upper;
  const int next = width > 1;
  const auto placesAt = [&](int i) {
    return std::pair{Places(start.x, step.x, first + i, width), Places(start.y, step.y, first + i, height)};
  };
  // Four pixels at a time, from either end, for as long as none of them may show.
  const auto mayShow = [&](int i) {
    const auto [across, down] = placesAt(i);
    for (int lane = 0; lane < PixelsAtOnce; ++lane) {
      if (MayShow(across.Texel[lane], next, texture.ShownSpanFrom(down.Texel[lane]))) return true;
    }
    return false;
  };
  int begin = 0, end = (count + PixelsAtOnce - 1) / PixelsAtOnce * PixelsAtOnce;
  while (begin < end && !mayShow(begin)) begin += PixelsAtOnce;
  while (end > begin && !mayShow(end - PixelsAtOnce)) end -= PixelsAtOnce;

  Pixel* result = _result.data();
  for (int i = begin; i < end; i += PixelsAtOnce) {
    const auto [across, down] = placesAt(i);
    const Ints offsets = down.Texel * width + across.Texel;
    const int at[] = {offsets[0], offsets[1], offsets[2], offsets[3]};
    const Lanes right = Shares(across.ShareOfNext);
    Store(Mix(Mix(Gather(upper, at), Gather(upper + next, at), right),
              Mix(Gather(lower, at), Gather(lower + next, at), right), Shares(down.ShareOfNext)),
          result + i);
  }
  return {result, begin, std::min(end, count)};
}

}  // namespace engine
