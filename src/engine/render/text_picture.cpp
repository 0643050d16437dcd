/*
 * Paints in two steps. Every letter's stored distances are first merged into one map of the whole
 * picture, negative inside a letter and positive outside; then each row is coloured from that map,
 * outline and shadow first and the fill blended over them. The layout's y axis points up and the
 * bitmap's down, so positions are flipped on the way in.
 */
#include "engine/render/text_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>

#include "engine/render/pixel_math.h"

namespace engine {
namespace {

// Transparent pixels around the text, into which filtering fades.
constexpr float Margin = 2;
constexpr float FarAway = 1e6f;

// For each pixel of a picture, the distance in pixels to the nearest letter.
class DistanceMap {
 public:
  DistanceMap(int width, int height) : _width(width), _height(height), _distances(width * height, FarAway) {}

  // `pen` is in pixels from the top left. Only distances up to `reach` are entered.
  void Add(const Glyph& glyph, Vec2 pen, float pixelsPerEm, float reach) {
    // Glyph lengths are in ems with y upwards, hence the minus: at 40 pixels per em, ink that
    // rises 0.7 em ends 28 pixels above the pen.
    const auto toPixels = [&](float x, float y) { return pen + Vec2{x, -y} * pixelsPerEm; };
    const glm::ivec2 from = glm::max(toPixels(glyph.Ink.Min.x, glyph.Ink.Max.y) - reach, Vec2{0});
    const glm::ivec2 to =
        glm::min(toPixels(glyph.Ink.Max.x, glyph.Ink.Min.y) + reach + 1.f, Vec2{_width, _height});
    const Vec2 firstCell = toPixels(glyph.TopLeft.x, glyph.TopLeft.y);
    const float cellsPerPixel = Glyph::CellsPerEm / pixelsPerEm;

    for (int y = from.y; y < to.y; ++y) {
      const float row = (y + 0.5f - firstCell.y) * cellsPerPixel;
      // Mixing needs a row below, so the last one only serves as a lower neighbour. The same holds
      // for columns.
      if (row < 0 || row >= glyph.Rows - 1) continue;
      const float* upper = &glyph.Distances[static_cast<int>(row) * glyph.Columns];
      const float* lower = upper + glyph.Columns;
      const float down = row - static_cast<int>(row);
      for (int x = from.x; x < to.x; ++x) {
        const float column = (x + 0.5f - firstCell.x) * cellsPerPixel;
        if (column < 0 || column >= glyph.Columns - 1) continue;
        const int i = static_cast<int>(column);
        // Row 3.25 takes three quarters of row 3 and a quarter of row 4, and columns mix likewise.
        const float ems = glm::mix(glm::mix(upper[i], lower[i], down),
                                   glm::mix(upper[i + 1], lower[i + 1], down), column - i);
        float& nearest = _distances[y * _width + x];
        // Where letters come close or overlap, the nearer one wins, whatever their order.
        nearest = std::min(nearest, ems * pixelsPerEm);
      }
    }
  }

  // The shadow looks up by its drop, which leads above the picture for the first rows. Other
  // coordinates must lie inside.
  float At(int x, int y) const { return y < 0 ? FarAway : _distances[y * _width + x]; }

 private:
  int _width, _height;
  std::vector<float> _distances;
};

// The share of a pixel that lies inside an edge at this distance, from 0 to 255.
int CoverageAt(float distance) {
  // An edge through the pixel's centre (0) gives 128; half a pixel inside (-0.5) gives 255 and
  // half a pixel outside 0.
  return static_cast<int>(std::clamp(0.5f - distance, 0.f, 1.f) * 255 + 0.5f);
}

// A colour at every coverage.
std::array<Pixel, 256> ShadesOf(Color color) {
  std::array<Pixel, 256> shades;
  for (int i = 0; i < 256; ++i) shades[i] = ToPixel(color.WithAlpha(color.A * i / 255));
  return shades;
}

}  // namespace

TextPicture PaintText(const TextLayout& layout, float pixelsPerUnit) {
  const TextStyle& style = layout.Style;
  const Vec2 size = glm::ceil(layout.Bounds.Size() * pixelsPerUnit) + 2 * Margin;
  const Vec2 corner = layout.Bounds.Min - Margin / pixelsPerUnit;
  // Worked back from the whole-pixel size, so that a texture pixel stays exactly 1 / pixelsPerUnit
  // wide; what rounding adds lies at the right and top.
  const Rect box{corner, corner + size / pixelsPerUnit};
  const float outline = style.OutlineWidth * pixelsPerUnit;
  const int drop = static_cast<int>(std::lround(style.ShadowDrop * pixelsPerUnit));

  Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
  DistanceMap distances(bitmap.Width(), bitmap.Height());
  for (const auto& [glyph, pen] : layout.Letters) {
    const Vec2 fromTopLeft{pen.x - box.Min.x, box.Max.y - pen.y};
    // Coverage ends half a pixel beyond the outline, so one pixel more is reach enough.
    distances.Add(*glyph, fromTopLeft * pixelsPerUnit, style.Size * pixelsPerUnit, outline + 1);
  }

  const auto fills = ShadesOf(style.Fill), outlines = ShadesOf(style.Outline);
  std::vector<Pixel> letters(bitmap.Width());
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      float toBacking = outline > 0 ? distances.At(x, y) : FarAway;
      // The outline's width comes off after this minimum, so the shadow is widened by it too.
      if (drop > 0) toBacking = std::min(toBacking, distances.At(x, y - drop));
      bitmap.Row(y)[x] = outlines[CoverageAt(toBacking - outline)];
      letters[x] = fills[CoverageAt(distances.At(x, y))];
    }
    Blend(letters.data(), ToPixel({}), bitmap.Row(y), bitmap.Width());
  }
  bitmap.RecordSpans();
  return {std::make_shared<const Bitmap>(std::move(bitmap)), box};
}

}  // namespace engine
