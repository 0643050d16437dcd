// A picture in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/pixel.h"
#include "engine/render/pixel_rect.h"

namespace engine {

Pixel ToPixel(Color color);

// The columns of one row from Begin up to End.
struct ColumnSpan {
  int Begin = 0, End = 0;
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = 0)
      : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vec2 Size() const { return {_width, _height}; }
  int Pitch() const { return _width * static_cast<int>(sizeof(Pixel)); }
  std::size_t PixelCount() const { return _pixels.size(); }
  // Rows count from the top.
  Pixel* Row(int y) { return _pixels.data() + static_cast<std::size_t>(y) * _width; }
  const Pixel* Row(int y) const { return _pixels.data() + static_cast<std::size_t>(y) * _width; }

  bool IsOpaque() const;
  // Records where each row shows anything and where it is wholly opaque, for a picture that will not change
  // any more. Until then every row counts as showing all its columns, and none as opaque.
  void RecordSpans();
  // The columns outside which rows `y` and `y + 1`, or the last row alone, are wholly clear: what a filtered
  // sample between those rows can pick up.
  ColumnSpan ShownSpanFrom(int y) const {
    return _shownSpans.empty() ? ColumnSpan{0, _width} : _shownSpans[y];
  }
  // The texels outside which the picture is wholly clear.
  PixelRect ShownArea() const { return _shownSpans.empty() ? PixelRect{0, 0, _width, _height} : _shownArea; }
  // The longest run of wholly opaque texels in row `y`.
  ColumnSpan OpaqueSpan(int y) const { return _opaqueSpans.empty() ? ColumnSpan{} : _opaqueSpans[y]; }
  // A copy with one transparent pixel more on every side.
  Bitmap Framed() const;

 private:
  int _width = 0;
  int _height = 0;
  std::vector<Pixel> _pixels;
  std::vector<ColumnSpan> _shownSpans, _opaqueSpans;
  PixelRect _shownArea;
};

}  // namespace engine
