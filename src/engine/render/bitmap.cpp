/*
 * Packs colours into premultiplied pixels, and scans finished pictures for clear margins and
 * opaque runs, which RecordSpans stores for the accessors to answer from.
 */
#include "engine/render/bitmap.h"

#include <algorithm>

namespace engine {

Pixel ToPixel(Color color) {
  const float alpha = std::clamp(color.A, 0.f, 1.f);
  const auto channel = [alpha](float value) {
    return static_cast<Pixel>(std::clamp(value, 0.f, 1.f) * alpha * 255 + 0.5f);
  };
  return channel(1) << 24 | channel(color.R) << 16 | channel(color.G) << 8 | channel(color.B);
}

bool Bitmap::IsOpaque() const {
  return std::ranges::all_of(_pixels, [](Pixel pixel) { return pixel >> 24 == 255; });
}

void Bitmap::RecordSpans() {
  const auto shownIn = [this](int y) {
    const Pixel* row = Row(y);
    int begin = 0, end = _width;
    while (begin < end && row[begin] == 0) ++begin;
    while (end > begin && row[end - 1] == 0) --end;
    return ColumnSpan{begin, end};
  };
  const auto opaqueIn = [this](int y) {
    const Pixel* row = Row(y);
    ColumnSpan longest;
    for (int x = 0; x < _width;) {
      const int begin = x;
      while (x < _width && row[x] >> 24 == 255) ++x;
      if (x - begin > longest.End - longest.Begin) longest = {begin, x};
      // Steps over a texel that is not opaque; after a run, x already stands past it.
      x += x == begin;
    }
    return longest;
  };
  _shownSpans.resize(_height);
  _opaqueSpans.resize(_height);
  _shownArea = {};
  int firstRow = _height, lastRow = -1, firstColumn = _width, lastColumn = 0;
  // Each row is looked at once, as the lower row of the one above and then as the upper one.
  ColumnSpan lower = _height > 0 ? shownIn(0) : ColumnSpan{};
  for (int y = 0; y < _height; ++y) {
    const ColumnSpan upper = lower;
    if (y + 1 < _height) lower = shownIn(y + 1);
    if (upper.Begin == upper.End) {
      // A clear row's span is {_width, _width}, so joining it would stretch the result: at width
      // 8, {8, 8} and {2, 5} would give {2, 8}.
      _shownSpans[y] = lower;
    } else {
      _shownSpans[y] = lower.Begin == lower.End
                           ? upper
                           : ColumnSpan{std::min(upper.Begin, lower.Begin), std::max(upper.End, lower.End)};
      firstRow = std::min(firstRow, y);
      lastRow = y;
      firstColumn = std::min(firstColumn, upper.Begin);
      lastColumn = std::max(lastColumn, upper.End);
    }
    _opaqueSpans[y] = opaqueIn(y);
  }
  // A wholly clear picture keeps the empty area.
  if (lastRow >= 0) _shownArea = {firstColumn, firstRow, lastColumn - firstColumn, lastRow + 1 - firstRow};
}

Bitmap Bitmap::Framed() const {
  Bitmap framed(_width + 2, _height + 2);
  // The new bitmap starts out clear, so only the inner pixels need copying, one down and one
  // right.
  for (int y = 0; y < _height; ++y) std::copy_n(Row(y), _width, framed.Row(y + 1) + 1);
  return framed;
}

}  // namespace engine
