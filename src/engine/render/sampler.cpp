#include "engine/render/sampler.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/render/pixel_math.h"

namespace engine {
namespace {

using Places = PixelRuns<PixelsAtOnce>::Places;

// Whether a sample that mixes the texel at `column` with the one `next` to it may show in `shown`.
bool MayShow(int column, int next, const ColumnSpan& shown) {
  return column + next >= shown.Begin && column < shown.End;
}

// The pixels from Begin up to End of a run whose texel columns only ever grow or only ever shrink: those
// whose samples may show in `shown`.
ColumnSpan ShowingAlong(std::span<const int> columns, int next, const ColumnSpan& shown) {
  const auto before = [&](int column) { return column + next < shown.Begin; };
  const auto beyond = [&](int column) { return column >= shown.End; };
  const bool grows = columns.empty() || columns.front() <= columns.back();
  const auto first = std::ranges::partition_point(
      columns, [&](int column) { return grows ? before(column) : beyond(column); });
  const auto last = std::ranges::partition_point(
      first, columns.end(), [&](int column) { return grows ? !beyond(column) : !before(column); });
  return {static_cast<int>(first - columns.begin()), static_cast<int>(last - columns.begin())};
}

// Where along a line across a texture, in pixels from `first`, the place on one axis lies from a texel
// before `shownBegin` to one after `shownEnd`, between which the texels that show lie: beyond that no
// filtered sample shows. Places beyond the texture read its first or last two texels, so where those may
// show that end goes on.
struct Reach {
  double From, To;
};
Reach ReachAlong(float start, float step, int first, int shownBegin, int shownEnd, int texels) {
  constexpr double Endless = std::numeric_limits<double>::infinity();
  if (shownBegin >= shownEnd) return {0, 0};
  const double low = shownBegin <= 1 ? -Endless : shownBegin - 2.,
               high = shownEnd >= texels - 1 ? Endless : shownEnd + 1.;
  if (step == 0) return start >= low && start <= high ? Reach{-Endless, Endless} : Reach{0, 0};
  // A pixel's worth to spare on either side, for the rounding of the places themselves.
  const double one = (low - start) / step - first, other = (high - start) / step - first;
  return {std::min(one, other) - 1, std::max(one, other) + 1};
}

}  // namespace

Sampler::Sampler(int longestRun, const PixelRunTable& runs)
    : _runs(runs),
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
  // The columns only ever grow or only ever shrink along the run, so the pixels that may show lie together,
  // and their ends can be searched for.
  const ColumnSpan shown = texture.ShownSpanFrom(top);
  const int next = run.TextureWidth > 1;
  const auto [begin, end] = ShowingAlong(std::span(columns, run.Count), next, shown);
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
  // Outside the part of the line that crosses the texels that show, no sample can; the search starts there.
  const int groups = (count + PixelsAtOnce - 1) / PixelsAtOnce;
  const PixelRect shown = texture.ShownArea();
  const Reach across = ReachAlong(start.x, step.x, first, shown.X, shown.Right(), width),
              down = ReachAlong(start.y, step.y, first, shown.Y, shown.Bottom(), height);
  const double from = std::max({across.From, down.From, 0.}),
               to = std::min({across.To, down.To, double(count)});
  int begin = from >= to ? 0 : static_cast<int>(from) / PixelsAtOnce * PixelsAtOnce;
  int end = from >= to ? 0 : std::min(groups, static_cast<int>(to) / PixelsAtOnce + 1) * PixelsAtOnce;
  while (begin < end && !mayShow(begin)) begin += PixelsAtOnce;
  while (end > begin && !mayShow(end - PixelsAtOnce)) end -= PixelsAtOnce;

  Pixel* result = _result.data();
  _runs.SampleSlanted(texture.Row(0), width, height, {start.x, step.x, start.y, step.y}, first, begin, end,
                      result);
  return {result, std::min(begin, count), std::min(end, count)};
}

}  // namespace engine
