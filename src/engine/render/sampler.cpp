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

}  // namespace

Sampler::Sampler(int longestRun)
    : _white(longestRun, ToPixel({})),
      _result(longestRun + PixelsAtOnce),
      _columns(_result.size()),
      _sharesOfNext(_result.size()) {}

const Pixel* Sampler::Sample(const Bitmap& texture, Vec2 start, Vec2 step, int first, int count) {
  if (step.y == 0) {
    SampleAlongRow(texture, start.y, {start.x, step.x, first, count, texture.Width()});
  } else {
    SampleSlanted(texture, start, step, first, count);
  }
  return _result.data();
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

void Sampler::SampleAlongRow(const Bitmap& texture, float y, const Run& run) {
  if (run != _run) PrepareColumns(run);
  const Places row(y, 0, 0, texture.Height());
  const Pixel* upper = texture.Row(row.Texel[0]);
  const Pixel* lower = texture.Height() > 1 ? upper + texture.Width() : upper;
  const Lanes down = Shares(row.ShareOfNext);
  Pixel *mixed = _mixedRow.data(), *result = _result.data();
  const int* columns = _columns.data();
  const Pixel* shares = _sharesOfNext.data();

  const auto [first, last] = std::minmax(columns[0], columns[run.Count - 1]);
  const int end = std::min(last + 2, run.TextureWidth);
  int x = first;
  for (; x + PixelsAtOnce <= end; x += PixelsAtOnce)
    Store(Mix(Load(upper + x), Load(lower + x), down), mixed + x);
  for (; x < end; ++x) mixed[x] = Mix(Pixels{upper[x]}, Pixels{lower[x]}, down)[0];

  for (int i = 0, count = run.Count; i < count; i += PixelsAtOnce) {
    Store(Mix(Gather(mixed, columns + i), Gather(mixed + 1, columns + i), Shares(Load(shares + i))),
          result + i);
  }
}

void Sampler::SampleSlanted(const Bitmap& texture, Vec2 start, Vec2 step, int first, int count) {
  const int width = texture.Width(), height = texture.Height();
  const Pixel* upper = texture.Row(0);
  const Pixel* lower = height > 1 ? upper + width : upper;
  const int next = width > 1;
  Pixel* result = _result.data();
  for (int i = 0; i < count; i += PixelsAtOnce) {
    const Places across(start.x, step.x, first + i, width), down(start.y, step.y, first + i, height);
    const Ints offsets = down.Texel * width + across.Texel;
    const int at[] = {offsets[0], offsets[1], offsets[2], offsets[3]};
    const Lanes right = Shares(across.ShareOfNext);
    Store(Mix(Mix(Gather(upper, at), Gather(upper + next, at), right),
              Mix(Gather(lower, at), Gather(lower + next, at), right), Shares(down.ShareOfNext)),
          result + i);
  }
}

}  // namespace engine
