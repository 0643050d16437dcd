#include "engine/render/software_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/bounds.h"
#include "engine/render/pixel_math.h"

namespace engine {
namespace {

// A quantity that changes evenly over the target, taken at the centres of pixels.
struct Ramp {
  double PerColumn, PerRow, AtOrigin;

  double At(int x, int y) const { return PerColumn * x + PerRow * y + AtOrigin; }
  // The same ramp on another scale, on which `from` and `to` read `newFrom` and `newTo`.
  Ramp Rescaled(double from, double to, double newFrom, double newTo) const {
    const double factor = (newTo - newFrom) / (to - from);
    return {PerColumn * factor, PerRow * factor, (AtOrigin - from) * factor + newFrom};
  }
};

// The columns from Begin up to End of one row.
struct Span {
  int Begin, End;

  // Keeps the columns at which the ramp is from `low` up to `high`.
  void Limit(const Ramp& ramp, int y, double low, double high) {
    const double start = ramp.At(0, y);
    if (ramp.PerColumn == 0) {
      if (start < low || start >= high) End = Begin;
      return;
    }
    const auto columnOf = [&](double value) {
      return static_cast<int>(std::ceil(std::clamp<double>((value - start) / ramp.PerColumn, Begin, End)));
    };
    const int first = columnOf(low), second = columnOf(high);
    *this = {std::min(first, second), std::max(first, second)};
  }
};

// Texel positions have 16 bits of fraction.
constexpr double OneTexel = 1 << 16;

// Filters the texture along a line, repeating its edges.
void Sample(const Bitmap& texture, std::int64_t u, std::int64_t v, std::int64_t uStep, std::int64_t vStep,
            Pixel* out, int count) {
  const int width = texture.Width();
  const std::int64_t lastU = std::int64_t{width - 1} << 16, lastV = std::int64_t{texture.Height() - 1} << 16;
  const Pixel* texels = texture.Row(0);
  for (Pixel* end = out + count; out != end; ++out, u += uStep, v += vStep) {
    const std::int64_t x = std::clamp<std::int64_t>(u, 0, lastU), y = std::clamp<std::int64_t>(v, 0, lastV);
    const Pixel* upper = texels + (y >> 16) * width + (x >> 16);
    const Pixel* lower = y < lastV ? upper + width : upper;
    const int next = x < lastU;
    if (((upper[0] ^ upper[next]) | (lower[0] ^ lower[next]) | (upper[0] ^ lower[0])) == 0) {
      *out = upper[0];
      continue;
    }
    const unsigned across = x >> 8 & 255, down = y >> 8 & 255;
    *out = Narrow(Mix(Mix(Widen(upper[0]), Widen(upper[next]), across),
                      Mix(Widen(lower[0]), Widen(lower[next]), across), down));
  }
}

void Blend(const Pixel* source, Pixel tint, Pixel* target, int count) {
  if (tint == 0xFFFFFFFF) {
    for (int i = 0; i < count; ++i) target[i] = Over(source[i], target[i]);
    return;
  }
  for (int i = 0; i < count; ++i) {
    if (source[i] != 0) target[i] = Over(Multiply(source[i], tint), target[i]);
  }
}

void Draw(const Quad& quad, Bitmap& target, Pixel* scratch) {
  const auto& [xAxis, yAxis, origin] = quad.ToPixels;
  const double area = double{xAxis.x} * yAxis.y - double{xAxis.y} * yAxis.x;
  if (!std::isnormal(area)) return;
  const double dx = 0.5 - origin.x, dy = 0.5 - origin.y;
  const Ramp boxX{yAxis.y / area, -yAxis.x / area, (dx * yAxis.y - dy * yAxis.x) / area};
  const Ramp boxY{-xAxis.y / area, xAxis.x / area, (dy * xAxis.x - dx * xAxis.y) / area};

  const Rect& box = quad.Box;
  const Vec2 size = quad.Texture ? quad.Texture->Size() : Vec2{1};
  const auto texelAt = [](float fraction, float length) { return (fraction * length - 0.5) * OneTexel; };
  const Ramp u = boxX.Rescaled(box.Min.x, box.Max.x, texelAt(quad.Part.Min.x, size.x), texelAt(quad.Part.Max.x, size.x));
  const Ramp v = boxY.Rescaled(box.Min.y, box.Max.y, texelAt(1 - quad.Part.Min.y, size.y), texelAt(1 - quad.Part.Max.y, size.y));

  const Rect bounds = BoundsOf(box, quad.ToPixels);
  const auto rowOf = [&](float y) { return static_cast<int>(std::clamp<float>(y, quad.Clip.Y, quad.Clip.Bottom())); };
  for (int y = rowOf(bounds.Min.y), end = rowOf(bounds.Max.y + 1); y < end; ++y) {
    Span span{quad.Clip.X, quad.Clip.Right()};
    span.Limit(boxX, y, box.Min.x, box.Max.x);
    span.Limit(boxY, y, box.Min.y, box.Max.y);
    const int count = span.End - span.Begin;
    if (count == 0) continue;
    Pixel* row = target.Row(y) + span.Begin;
    if (quad.Texture) {
      Sample(*quad.Texture, std::llround(u.At(span.Begin, y)), std::llround(v.At(span.Begin, y)),
             std::llround(u.PerColumn), std::llround(v.PerColumn), scratch, count);
      Blend(scratch, quad.Tint, row, count);
    } else {
      std::transform(row, row + count, row, [tint = quad.Tint](Pixel under) { return Over(tint, under); });
    }
  }
}

}  // namespace

void Rasterise(const DrawList& quads, Bitmap& target) {
  std::vector<Pixel> scratch(target.Width());
  for (const Quad& quad : quads) Draw(quad, target, scratch.data());
}

}  // namespace engine
