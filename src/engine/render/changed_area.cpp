#include "engine/render/changed_area.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <thread>

#include "engine/render/bounds.h"

namespace engine {
namespace {

// Beyond this many pairs of quads the middles of two frames are not compared one by one: they simply count
// as changed.
constexpr std::size_t MostPairsCompared = 1 << 18;
// More rectangles than this are joined into one around them all.
constexpr std::size_t MostAreas = 64;
// Cutting what hides from what changed stops after this many pieces have been cut, as on the frame that
// builds a level, where it would cost more than it saves.
constexpr std::size_t MostCuts = 1024;
// Each thread draws bands of about this many pixels at a time.
constexpr int BandPixels = 1 << 14;
// Frames that changed in more than one part in this many of the target are drawn on several threads. Below
// half, as at Home and under a popup there, waking the helpers costs more time on the cores than they save.
constexpr std::size_t SharedFrom = 2;
// The first quads of this many frames after the first that began alike are drawn apart: often enough to help
// a screen at rest at once, and seldom enough to cost little while everything moves.
constexpr int SteadyFramesBeforeUnderlay = 10;

// How many first quads the two frames share.
std::size_t SharedStart(const DrawList& before, const DrawList& after) {
  std::size_t first = 0;
  while (first < before.size() && first < after.size() && IsSame(before[first], after[first])) ++first;
  return first;
}

PixelRect Around(const PixelRect& a, const PixelRect& b) {
  const int x = std::min(a.X, b.X), y = std::min(a.Y, b.Y);
  return {x, y, std::max(a.Right(), b.Right()) - x, std::max(a.Bottom(), b.Bottom()) - y};
}

// The part of the quad's box outside which its texture, and any filtered sample of it, is wholly clear, so
// that the quad leaves those pixels as they were.
Rect ShowingPart(const Quad& quad) {
  const Rect& box = quad.Box;
  const Rect& part = quad.Part;
  if (!quad.Texture || !HasArea(box) || part.Min.x == part.Max.x || part.Min.y == part.Max.y) return box;
  const PixelRect shown = quad.Texture->ShownArea();
  if (shown.Width == 0) return {};
  // In fractions of the texture from its bottom left, with half a texel to spare beyond the reach of a
  // sample between a clear texel and a shown one; where the shown texels reach an edge, the edge goes on.
  const Vec2 size = quad.Texture->Size();
  constexpr float Endless = std::numeric_limits<float>::infinity();
  const float left = shown.X == 0 ? -Endless : (shown.X - 1.f) / size.x;
  const float right = shown.Right() == size.x ? Endless : (shown.Right() + 1.f) / size.x;
  const float bottom = shown.Bottom() == size.y ? -Endless : 1 - (shown.Bottom() + 1.f) / size.y;
  const float top = shown.Y == 0 ? Endless : 1 - (shown.Y - 1.f) / size.y;
  const auto inBox = [&](int axis, float from, float to) {
    const auto onto = [&](float fraction) {
      return box.Min[axis] +
             (fraction - part.Min[axis]) / (part.Max[axis] - part.Min[axis]) * box.Size()[axis];
    };
    const float one = onto(from), other = onto(to);
    return std::pair{std::max(std::min(one, other), box.Min[axis]),
                     std::min(std::max(one, other), box.Max[axis])};
  };
  const auto [minX, maxX] = inBox(0, left, right);
  const auto [minY, maxY] = inBox(1, bottom, top);
  return {{minX, minY}, {maxX, maxY}};
}

// Every pixel whose centre the quad's box may cover where it may show, within its clip.
PixelRect Touched(const Quad& quad) {
  const Rect showing = ShowingPart(quad);
  if (!HasArea(showing)) return {};
  const Rect bounds = BoundsOf(showing, quad.ToPixels);
  if (!std::isfinite(bounds.Min.x + bounds.Min.y + bounds.Max.x + bounds.Max.y)) return quad.Clip;
  const auto column = [](float at) { return static_cast<int>(std::clamp(std::floor(at), -1e6f, 1e6f)); };
  const int x = column(bounds.Min.x), y = column(bounds.Min.y);
  return Overlap({x, y, column(bounds.Max.x) + 1 - x, column(bounds.Max.y) + 1 - y}, quad.Clip);
}

// Pixels that the quad covers with wholly opaque samples, whatever lies beneath; a margin of a pixel and
// a texel is left out all round. None unless it is upright and its tint opaque.
PixelRect Hidden(const Quad& quad) {
  const Transform& toPixels = quad.ToPixels;
  if (quad.Tint >> 24 != 255 || toPixels.XAxis.y != 0 || toPixels.YAxis.x != 0 || !HasArea(quad.Box))
    return {};
  // A pixel is covered when its centre lies in the box.
  const Rect bounds = BoundsOf(quad.Box, toPixels);
  const auto firstCovered = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)) + 1; };
  const auto afterCovered = [](float edge) { return static_cast<int>(std::ceil(edge - 0.5f)) - 1; };
  const int x = firstCovered(bounds.Min.x), y = firstCovered(bounds.Min.y);
  const PixelRect covered =
      Overlap({x, y, afterCovered(bounds.Max.x) - x, afterCovered(bounds.Max.y) - y}, quad.Clip);
  if (IsEmpty(covered) || !quad.Texture) return covered;

  // The texels that the samples of those pixels mix, one more on every side.
  const Bitmap& texture = *quad.Texture;
  const Vec2 size = texture.Size();
  const auto texelAt = [&](float column, float row) {
    const Vec2 inBox = toPixels.Unapply({column, row});
    const Vec2 fraction = quad.Part.Min + (inBox - quad.Box.Min) / quad.Box.Size() * quad.Part.Size();
    return Vec2{fraction.x * size.x, (1 - fraction.y) * size.y} - 0.5f;
  };
  const Vec2 one = texelAt(covered.X + 0.5f, covered.Y + 0.5f);
  const Vec2 other = texelAt(covered.Right() - 0.5f, covered.Bottom() - 0.5f);
  const auto texels = [](float a, float b, float count) {
    const int last = static_cast<int>(count) - 1;
    return std::pair{std::clamp(static_cast<int>(std::floor(std::min(a, b))) - 1, 0, last),
                     std::clamp(static_cast<int>(std::floor(std::max(a, b))) + 2, 0, last)};
  };
  if (!std::isfinite(one.x + one.y + other.x + other.y)) return {};
  const auto [firstColumn, lastColumn] = texels(one.x, other.x, size.x);
  const auto [firstRow, lastRow] = texels(one.y, other.y, size.y);
  for (int row = firstRow; row <= lastRow; ++row) {
    const ColumnSpan opaque = texture.OpaqueSpan(row);
    if (opaque.Begin > firstColumn || opaque.End <= lastColumn) return {};
  }
  return covered;
}

// Marks the quads of each frame that the other draws too, in the same order: the longest such run.
void MatchMiddles(const DrawList& before, const DrawList& after, std::size_t first, std::size_t beforeEnd,
                  std::size_t afterEnd, std::vector<bool>& beforeMatched, std::vector<bool>& afterMatched) {
  const std::size_t rows = beforeEnd - first, columns = afterEnd - first;
  if (rows == 0 || columns == 0 || rows * columns > MostPairsCompared) return;
  std::vector<std::uint64_t> beforePrints(rows), afterPrints(columns);
  for (std::size_t i = 0; i < rows; ++i) beforePrints[i] = Fingerprint(before[first + i]);
  for (std::size_t j = 0; j < columns; ++j) afterPrints[j] = Fingerprint(after[first + j]);
  const auto same = [&](std::size_t i, std::size_t j) {
    return beforePrints[i] == afterPrints[j] && IsSame(before[first + i], after[first + j]);
  };
  // lengths[i][j]: the longest common run of before[first + i...] and after[first + j...].
  std::vector<std::uint32_t> lengths((rows + 1) * (columns + 1), 0);
  const auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& {
    return lengths[i * (columns + 1) + j];
  };
  for (std::size_t i = rows; i-- > 0;) {
    for (std::size_t j = columns; j-- > 0;)
      at(i, j) = same(i, j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
  }
  for (std::size_t i = 0, j = 0; i < rows && j < columns;) {
    if (same(i, j)) {
      beforeMatched[first + i++] = afterMatched[first + j++] = true;
    } else if (at(i + 1, j) >= at(i, j + 1)) {
      ++i;
    } else {
      ++j;
    }
  }
}

// Adds to `pieces` what of `area` lies outside `cut`: at most a band above and below it and a piece to
// either side.
void AddOutside(const PixelRect& area, const PixelRect& cut, std::vector<PixelRect>& pieces) {
  const PixelRect overlap = Overlap(area, cut);
  if (IsEmpty(overlap)) {
    pieces.push_back(area);
    return;
  }
  const auto add = [&](const PixelRect& piece) {
    if (!IsEmpty(piece)) pieces.push_back(piece);
  };
  add({area.X, area.Y, area.Width, overlap.Y - area.Y});
  add({area.X, overlap.Bottom(), area.Width, area.Bottom() - overlap.Bottom()});
  add({area.X, overlap.Y, overlap.X - area.X, overlap.Height});
  add({overlap.Right(), overlap.Y, area.Right() - overlap.Right(), overlap.Height});
}

// The same pixels in rectangles that do not overlap, so that each is drawn once; none when that takes too
// many.
std::optional<std::vector<PixelRect>> Apart(const std::vector<PixelRect>& areas) {
  // Called on every frame with dozens of areas: the pieces are cut in two buffers that are kept, and a kept
  // rectangle that misses the whole area leaves its pieces as they are.
  std::vector<PixelRect> apart, pieces, outside;
  for (const PixelRect& area : areas) {
    pieces.assign(1, area);
    for (const PixelRect& kept : apart) {
      if (IsEmpty(Overlap(area, kept))) continue;
      outside.clear();
      for (const PixelRect& piece : pieces) AddOutside(piece, kept, outside);
      std::swap(pieces, outside);
    }
    apart.insert(apart.end(), pieces.begin(), pieces.end());
    if (apart.size() > MostAreas) return std::nullopt;
  }
  return apart;
}

PixelRect AroundAll(const std::vector<PixelRect>& areas) {
  PixelRect all = areas.front();
  for (const PixelRect& each : areas) all = Around(all, each);
  return all;
}

// What is left of the areas that changed once the quads drawn alike above them have hidden what they hide:
// each changed quad's pixels as they are, in `Touched`, and less what hides them, in `Shown`, unless cutting
// them took more than `CutsLeft` cuts.
struct Changes {
  std::vector<PixelRect> Touched, Shown;
  std::size_t CutsLeft = MostCuts;
};

// Adds the pixels that the quads of one frame from `first` on touch where they differ from the other frame's.
void AddChanged(const DrawList& quads, const std::vector<bool>& matched, std::size_t first, std::size_t end,
                const PixelRect& target, Changes& changes) {
  std::vector<std::pair<std::size_t, PixelRect>> hiding;
  for (std::size_t i = first; i < quads.size() && changes.CutsLeft > 0; ++i) {
    if (i < end && !matched[i]) continue;
    if (const PixelRect hidden = Hidden(quads[i]); !IsEmpty(hidden)) hiding.emplace_back(i, hidden);
  }
  std::vector<PixelRect> pieces, outside;
  for (std::size_t i = first; i < end; ++i) {
    if (matched[i]) continue;
    const PixelRect area = Overlap(Touched(quads[i]), target);
    if (IsEmpty(area)) continue;
    changes.Touched.push_back(area);
    pieces.assign(1, area);
    for (const auto& [index, hidden] : hiding) {
      if (index < i || changes.CutsLeft == 0) continue;
      changes.CutsLeft -= std::min(changes.CutsLeft, pieces.size());
      outside.clear();
      for (const PixelRect& piece : pieces) AddOutside(piece, hidden, outside);
      std::swap(pieces, outside);
    }
    changes.Shown.insert(changes.Shown.end(), pieces.begin(), pieces.end());
  }
}

}  // namespace

std::vector<PixelRect> ChangedAreas(const DrawList& before, const DrawList& after, const PixelRect& target) {
  const std::size_t first = SharedStart(before, after);
  std::size_t beforeEnd = before.size(), afterEnd = after.size();
  while (beforeEnd > first && afterEnd > first && IsSame(before[beforeEnd - 1], after[afterEnd - 1])) {
    --beforeEnd;
    --afterEnd;
  }
  std::vector<bool> beforeMatched(before.size(), false), afterMatched(after.size(), false);
  MatchMiddles(before, after, first, beforeEnd, afterEnd, beforeMatched, afterMatched);

  Changes changes;
  AddChanged(before, beforeMatched, first, beforeEnd, target, changes);
  AddChanged(after, afterMatched, first, afterEnd, target, changes);
  if (changes.Touched.empty()) return {};
  // Cut by what hides them the areas may come in too many pieces, where as they are they would not.
  if (changes.CutsLeft > 0) {
    if (auto apart = Apart(changes.Shown)) return *std::move(apart);
  }
  if (auto apart = Apart(changes.Touched)) return *std::move(apart);
  return {AroundAll(changes.Touched)};
}

int PartialRasteriser::Helpers() {
  // A few cores are enough to draw a frame in time; the rest are left to the game and the system.
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)) - 1;
}

std::size_t PartialRasteriser::UnderlaidIn(const DrawList& quads, const PixelTarget& target) const {
  const DrawList& under = _underlay.Quads;
  const bool fits =
      _underlay.Pixels.Size() == Vec2{target.Width, target.Height} && under.size() <= quads.size();
  return fits && std::equal(under.begin(), under.end(), quads.begin(), IsSame) ? under.size() : 0;
}

void PartialRasteriser::DrawBands(const std::vector<PixelRect>& areas,
                                  const std::function<void(const PixelRect&)>& draw) {
  std::vector<PixelRect> bands;
  std::size_t pixels = 0;
  for (const PixelRect& area : areas) {
    pixels += PixelsIn(area);
    const int rows = std::max(1, BandPixels / std::max(area.Width, 1));
    for (int y = area.Y; y < area.Bottom(); y += rows)
      bands.push_back({area.X, y, area.Width, std::min(rows, area.Bottom() - y)});
  }
  // Waking the helpers costs more than they save on a frame that changed little.
  if (pixels * SharedFrom < PixelsIn(_area)) {
    for (const PixelRect& band : bands) draw(band);
  } else {
    _drawers.Run(static_cast<int>(bands.size()), [&](int band) { draw(bands[band]); });
  }
}

std::vector<PixelRect> PartialRasteriser::Draw(DrawList quads, const PixelTarget& target) {
  const bool isSameTarget = _hasDrawn && _area == target.Area();
  const std::vector<PixelRect> areas =
      isSameTarget ? ChangedAreas(_last, quads, target.Area()) : std::vector{target.Area()};
  _area = target.Area();

  // Quads that began every frame for a while are worth drawing once, apart, when more than a plain colour.
  const std::size_t steadyCount = _hasDrawn ? SharedStart(_last, quads) : 0;
  _steadyFrames = steadyCount == _lastSteadyCount ? _steadyFrames + 1 : 0;
  std::size_t underlaid = UnderlaidIn(quads, target);
  const auto steady = std::span(quads).first(steadyCount);
  if (underlaid == 0 && _steadyFrames >= SteadyFramesBeforeUnderlay && !areas.empty() &&
      std::ranges::any_of(steady, [](const Quad& quad) { return quad.Texture != nullptr; })) {
    _underlay.Quads.assign(steady.begin(), steady.end());
    _underlay.Pixels = Bitmap(target.Width, target.Height);
    const PixelTarget under = PixelTarget::Of(_underlay.Pixels);
    const std::vector<PreparedQuad> prepared = Prepare(_underlay.Quads);
    DrawBands({under.Area()}, [&](const PixelRect& band) { Rasterise(prepared, under, band); });
    underlaid = steadyCount;
  }
  _lastSteadyCount = steadyCount;

  std::vector<PreparedQuad> above;
  if (!areas.empty()) {
    above = Prepare(std::span(quads).subspan(underlaid));
    _kept.Update(above, areas, target.Area());
  }
  DrawBands(areas, [&](const PixelRect& band) {
    // What the quads leave bare is black.
    for (int y = band.Y; y < band.Bottom(); ++y) {
      Pixel* row = target.Row(y) + band.X;
      if (underlaid > 0) {
        std::copy_n(_underlay.Pixels.Row(y) + band.X, band.Width, row);
      } else {
        std::fill_n(row, band.Width, Pixel{0});
      }
    }
    Rasterise(above, target, band);
  });
  _last = std::move(quads);
  _hasDrawn = true;
  return areas;
}

}  // namespace engine
