#include "engine/render/software_renderer.h"

#include <algorithm>
#include <array>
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

// Between frames the game sleeps, and the textures leave the caches. Left to the samples, each row of
// texels would come back only when the first sample reaches it, one wait after another, and a turned
// sprite's rows come in no order that the processor could foresee. So the texels that a part of a quad may
// read, within the columns and rows `corners` of the target, are fetched first, up to as many as the caches
// near the core hold: a read of each line, whose value is not needed, which the processor keeps many of in
// flight at once. Prefetch hints in their place left the samples waiting as before.
void AskForTexels(const Bitmap& texture, const Ramp& u, const Ramp& v, const std::array<int, 4>& corners) {
  constexpr int LineBytes = 64, MostLines = 4096;
  const auto& [left, top, right, bottom] = corners;
  const auto [minU, maxU] =
      std::minmax({u.At(left, top), u.At(right, top), u.At(left, bottom), u.At(right, bottom)});
  const auto [minV, maxV] =
      std::minmax({v.At(left, top), v.At(right, top), v.At(left, bottom), v.At(right, bottom)});
  const auto texel = [](double at, int texels) {
    return static_cast<int>(std::clamp(std::floor(at), 0., texels - 1.));
  };
  const int firstColumn = texel(minU, texture.Width()), lastColumn = texel(maxU + 1, texture.Width());
  const int firstRow = texel(minV, texture.Height()), lastRow = texel(maxV + 1, texture.Height());
  const int lines = ((lastColumn - firstColumn) * static_cast<int>(sizeof(Pixel)) / LineBytes + 1) *
                    (lastRow - firstRow + 1);
  if (lines > MostLines) return;
  for (int row = firstRow; row <= lastRow; ++row) {
    const char* texels = reinterpret_cast<const char*>(texture.Row(row));
    for (int at = firstColumn * static_cast<int>(sizeof(Pixel));
         at <= lastColumn * static_cast<int>(sizeof(Pixel)); at += LineBytes)
      static_cast<void>(*reinterpret_cast<const volatile unsigned char*>(texels + at));
  }
}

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

// Calls `sampled(y, begin, samples)` for each row of the quad within `within` that it touches, with the
// samples from column `begin` on; a plain colour has none.
template <typename Sampled>
void SampleRows(const PreparedQuad& prepared, const PixelRect& within, Sampler& sampler, Sampled&& sampled) {
  // Most quads of a frame lie outside any one band of it: those cost no more than this.
  if (prepared.Right < within.X || prepared.Left > within.Right()) return;
  const int firstRow = std::max(prepared.FirstRow, within.Y);
  const int endRow = std::min(prepared.EndRow, within.Bottom());
  if (firstRow >= endRow) return;
  const Quad& quad = *prepared.Drawn;
  const Rect& box = quad.Box;
  const auto& [boxX, boxY, u, v] = std::tie(prepared.BoxX, prepared.BoxY, prepared.U, prepared.V);

  if (quad.Texture) {
    AskForTexels(*quad.Texture, u, v,
                 {std::max(static_cast<int>(prepared.Left), within.X), firstRow,
                  std::min(static_cast<int>(prepared.Right) + 1, within.Right()), endRow});
  }
  // Across an upright quad the columns of its box are the same in every row.
  const bool isUpright = boxX.PerRow == 0;
  Span upright{quad.Clip.X, quad.Clip.Right()};
  if (isUpright) upright.Limit(boxX, firstRow, box.Min.x, box.Max.x);
  for (int y = firstRow; y < endRow; ++y) {
    // The span of the whole quad sets where sampling starts, so that a part of it comes out the same.
    Span span = upright;
    if (!isUpright) span.Limit(boxX, y, box.Min.x, box.Max.x);
    span.Limit(boxY, y, box.Min.y, box.Max.y);
    const int begin = std::max(span.Begin, within.X), count = std::min(span.End, within.Right()) - begin;
    if (count <= 0) continue;
    sampled(y, begin,
            !quad.Texture ? Sampler::Samples{nullptr, 0, count}
                          : sampler.Sample(*quad.Texture, {u.At(span.Begin, y), v.At(span.Begin, y)},
                                           {u.PerColumn, v.PerColumn}, begin - span.Begin, count));
  }
}

// Blends the kept samples again. Outside a row's kept columns they are wholly clear, and a clear sample
// leaves its pixel as it is, so the pixels come out as sampling them afresh would make them.
void DrawKept(const PreparedQuad& prepared, const PixelTarget& target, const PixelRect& within,
              const PixelRunTable& runs) {
  const KeptSamples& kept = *prepared.Kept;
  const int firstRow = std::max(kept.Area.Y, within.Y),
            endRow = std::min(kept.Area.Bottom(), within.Bottom());
  for (int y = firstRow; y < endRow; ++y) {
    const ColumnSpan& shown = kept.Rows[y - kept.Area.Y];
    const int begin = std::max(shown.Begin, within.X), end = std::min(shown.End, within.Right());
    if (begin >= end) continue;
    runs.Blend(kept.Pixels.Row(y - kept.Area.Y) + (begin - kept.Area.X), prepared.Drawn->Tint,
               target.Row(y) + begin, end - begin);
  }
}

void Draw(const PreparedQuad& prepared, const PixelTarget& target, const PixelRect& within,
          Sampler& sampler) {
  const PixelRunTable& runs = sampler.Runs();
  if (prepared.Kept) return DrawKept(prepared, target, within, runs);
  const Pixel tint = prepared.Drawn->Tint;
  SampleRows(prepared, within, sampler, [&](int y, int begin, const Sampler::Samples& samples) {
    Pixel* row = target.Row(y) + begin;
    if (!samples.Pixels) return runs.Paint(tint, row, samples.End);
    runs.Blend(samples.Pixels + samples.Begin, tint, row + samples.Begin, samples.End - samples.Begin);
  });
}

Sampler& ThreadSampler(int longestRun) {
  // Kept by each thread that draws, from one band to the next, with the columns it last worked out.
  thread_local std::unique_ptr<Sampler> sampler;
  if (!sampler || sampler->LongestRun() < longestRun) sampler = std::make_unique<Sampler>(longestRun);
  return *sampler;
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

PixelRect PreparedQuad::Reach(const PixelRect& target) const {
  const auto column = [&](float x) {
    return static_cast<int>(std::floor(std::clamp<float>(x, target.X, target.Right())));
  };
  const int left = std::max(column(Left), Drawn->Clip.X),
            right = std::min(column(Right) + 1, Drawn->Clip.Right());
  const int top = std::max(FirstRow, target.Y), bottom = std::min(EndRow, target.Bottom());
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

KeptSamples Keep(const PreparedQuad& quad, const PixelRect& area) {
  KeptSamples kept{area, std::vector<ColumnSpan>(area.Height), Bitmap(area.Width, area.Height)};
  SampleRows(quad, area, ThreadSampler(area.Width), [&](int y, int begin, const Sampler::Samples& samples) {
    std::copy(samples.Pixels + samples.Begin, samples.Pixels + samples.End,
              kept.Pixels.Row(y - area.Y) + (begin + samples.Begin - area.X));
    kept.Rows[y - area.Y] = {begin + samples.Begin, begin + samples.End};
  });
  return kept;
}

void Rasterise(std::span<const PreparedQuad> quads, const PixelTarget& target, const PixelRect& area) {
  Sampler& sampler = ThreadSampler(target.Width);
  for (const PreparedQuad& quad : quads) Draw(quad, target, area, sampler);
}

}  // namespace engine
