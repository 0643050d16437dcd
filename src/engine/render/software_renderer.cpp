#include "engine/render/software_renderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/render/bounds.h"
#include "engine/render/sampler.h"

namespace engine {
namespace {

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

std::optional<PreparedQuad> Prepared(const Quad& quad) {
  const Rect& box = quad.Box;
  const Rect bounds = BoundsOf(box, quad.ToPixels);
  const auto rowOf = [&](float y) {
    return static_cast<int>(std::clamp<float>(y, quad.Clip.Y, quad.Clip.Bottom()));
  };
  const int firstRow = rowOf(bounds.Min.y), endRow = rowOf(bounds.Max.y + 1);
  if (firstRow >= endRow) return std::nullopt;

  const auto& [xAxis, yAxis, origin] = quad.ToPixels;
  const double area = double{xAxis.x} * yAxis.y - double{xAxis.y} * yAxis.x;
  if (!std::isnormal(area)) return std::nullopt;
  const double dx = 0.5 - origin.x, dy = 0.5 - origin.y;
  const Ramp boxX{yAxis.y / area, -yAxis.x / area, (dx * yAxis.y - dy * yAxis.x) / area};
  const Ramp boxY{-xAxis.y / area, xAxis.x / area, (dy * xAxis.x - dx * xAxis.y) / area};

  const Vec2 size = quad.Texture ? quad.Texture->Size() : Vec2{1};
  const auto texelAt = [](float fraction, float length) { return fraction * length - 0.5; };
  const Ramp u =
      boxX.Rescaled(box.Min.x, box.Max.x, texelAt(quad.Part.Min.x, size.x), texelAt(quad.Part.Max.x, size.x));
  const Ramp v = boxY.Rescaled(box.Min.y, box.Max.y, texelAt(1 - quad.Part.Min.y, size.y),
                               texelAt(1 - quad.Part.Max.y, size.y));
  return PreparedQuad{&quad, firstRow, endRow, bounds.Min.x, bounds.Max.x, boxX, boxY, u, v};
}

void Draw(const PreparedQuad& prepared, const PixelTarget& target, const PixelRect& within,
          Sampler& sampler) {
  // Most quads of a frame lie outside any one band of it: those cost no more than this.
  if (prepared.Right < within.X || prepared.Left > within.Right()) return;
  const int firstRow = std::max(prepared.FirstRow, within.Y);
  const int endRow = std::min(prepared.EndRow, within.Bottom());
  if (firstRow >= endRow) return;
  const Quad& quad = *prepared.Drawn;
  const Rect& box = quad.Box;
  const auto& [boxX, boxY, u, v] = std::tie(prepared.BoxX, prepared.BoxY, prepared.U, prepared.V);

  for (int y = firstRow; y < endRow; ++y) {
    // The span of the whole quad sets where sampling starts, so that a part of it comes out the same.
    Span span{quad.Clip.X, quad.Clip.Right()};
    span.Limit(boxX, y, box.Min.x, box.Max.x);
    span.Limit(boxY, y, box.Min.y, box.Max.y);
    const int begin = std::max(span.Begin, within.X), count = std::min(span.End, within.Right()) - begin;
    if (count <= 0) continue;
    const Sampler::Samples samples =
        !quad.Texture ? Sampler::Samples{sampler.White(), 0, count}
                      : sampler.Sample(*quad.Texture, {u.At(span.Begin, y), v.At(span.Begin, y)},
                                       {u.PerColumn, v.PerColumn}, begin - span.Begin, count);
    sampler.Runs().Blend(samples.Pixels + samples.Begin, quad.Tint, target.Row(y) + begin + samples.Begin,
                         samples.End - samples.Begin);
  }
}

}  // namespace

void Rasterise(const DrawList& quads, Bitmap& target) {
  const PixelTarget whole = PixelTarget::Of(target);
  Rasterise(quads, whole, whole.Area());
}

Ramp Ramp::Rescaled(double from, double to, double newFrom, double newTo) const {
  const double factor = (newTo - newFrom) / (to - from);
  return {PerColumn * factor, PerRow * factor, (AtOrigin - from) * factor + newFrom};
}

std::vector<PreparedQuad> Prepare(std::span<const Quad> quads) {
  std::vector<PreparedQuad> prepared;
  prepared.reserve(quads.size());
  for (const Quad& quad : quads) {
    if (auto each = Prepared(quad)) prepared.push_back(*each);
  }
  return prepared;
}

void Rasterise(std::span<const Quad> quads, const PixelTarget& target, const PixelRect& area) {
  Rasterise(Prepare(quads), target, area);
}

void Rasterise(std::span<const PreparedQuad> quads, const PixelTarget& target, const PixelRect& area) {
  // Kept by each thread that draws, from one band to the next, with the columns it last worked out.
  thread_local std::unique_ptr<Sampler> sampler;
  if (!sampler || sampler->LongestRun() < target.Width) sampler = std::make_unique<Sampler>(target.Width);
  for (const PreparedQuad& quad : quads) Draw(quad, target, area, *sampler);
}

}  // namespace engine
