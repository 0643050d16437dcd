#include "engine/render/sampler.h"

#include <algorithm>

#include "engine/render/pixel_math.h"

namespace engine {
namespace {

using Places = PixelRuns<PixelsAtOnce>::Places;

// Whether a sample that mixes the texel at `column` with the one `next` to it may show in `shown`.
bool MayShow(int column, int next, const ColumnSpan& shown) {
  return column + next >= shown.Begin && column < shown.End;
}

}  // namespace

Sampler::Sampler(int longestRun, const PixelRunTable& runs)
    : _runs(runs),
      _white(longestRun, ToPixel({})),
      _result(longestRun + MostPixelsAtOnce),
      _columns(_result.size()),
      _sharesOfNext(_result.size()) {}

Sampler::Samples Sampler::Sample(const Bitmap& texture, Vec2 start, Vec2 step, int first, int count) {
  if (step.y == 0) return SampleAlongRow(texture, start.y, {start.x, step.x, first, count, texture.Width()});
  return SampleSlanted(texture, start, step, first, count);
}

void Sampler::PrepareColumns(const Run& run) {
  _run = run;
  _mixedRow.resize(run.TextureWidth + 1);
  // Up to a whole number of the most pixels at once, for those that sample them.
  const int groups = (run.Count + MostPixelsAtOnce - 1) / MostPixelsAtOnce * MostPixelsAtOnce;
  for (int i = 0; i < groups; i += PixelsAtOnce) {
    const Places places(run.Start, run.Step, run.First + i, run.TextureWidth);
    std::memcpy(&_columns[i], &places.Texel, sizeof places.Texel);
    std::memcpy(&_sharesOfNext[i], &places.ShareOfNext, sizeof places.ShareOfNext);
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
  const auto [firstColumn, lastColumn] = std::minmax(columns[begin], columns[end - 1]);
  _runs.MixRows(upper, upper + nextRow * texture.Width(), row.ShareOfNext[0], _mixedRow.data(), firstColumn,
                std::min(lastColumn + 2, run.TextureWidth));
  // From the start of a group of columns, each of which was worked out for all its pixels.
  Pixel* result = _result.data();
  _runs.SampleColumns(_mixedRow.data(), columns, _sharesOfNext.data(), result,
                      begin - begin % MostPixelsAtOnce, end);
  return {result, begin, end};
}

Sampler::Samples Sampler::SampleSlanted(const Bitmap& texture, Vec2 start, Vec2 step, int first, int count) {
  const int width = texture.Width(), height = texture.Height();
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
  _runs.SampleSlanted(texture.Row(0), width, height, {start.x, step.x, start.y, step.y}, first, begin, end,
                      result);
  return {result, begin, std::min(end, count)};
}

}  // namespace engine
