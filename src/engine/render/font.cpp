#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/folders.h"
#include "engine/platform/sdl.h"
#include "engine/render/bounds.h"

namespace engine {
namespace {

// Glyphs are traced at a finer grain than their fields keep.
constexpr int PixelsPerCell = 2;
constexpr float PixelsPerEm = Glyph::CellsPerEm * PixelsPerCell;
constexpr int ReachInCells = static_cast<int>(Glyph::Reach * Glyph::CellsPerEm) + 1;

// How much of each pixel a rendered glyph covers; nothing outside its picture.
class Coverage {
 public:
  explicit Coverage(const SDL_Surface& surface) : _surface(surface) {}

  float At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _surface.w || y >= _surface.h) return 0;
    return static_cast<const Uint8*>(_surface.pixels)[y * _surface.pitch + x] / 255.f;
  }

  // The points, between the centres of pixels, at which the coverage passes one half.
  std::vector<Vec2> Edge() const {
    std::vector<Vec2> points;
    for (int y = -1; y < _surface.h; ++y) {
      for (int x = -1; x < _surface.w; ++x) {
        const float here = At(x, y) - 0.5f, right = At(x + 1, y) - 0.5f, below = At(x, y + 1) - 0.5f;
        if (here * right < 0) points.emplace_back(x + here / (here - right), y);
        if (here * below < 0) points.emplace_back(x, y + here / (here - below));
      }
    }
    return points;
  }

 private:
  const SDL_Surface& _surface;
};

// Lowers the squared distances around `point`, which is given in cells.
void StampEdgePoint(Glyph& glyph, Vec2 point) {
  const int column = static_cast<int>(point.x), row = static_cast<int>(point.y);
  const int left = std::max(column - ReachInCells, 0),
            right = std::min(column + ReachInCells + 1, glyph.Columns);
  for (int y = std::max(row - ReachInCells, 0); y < std::min(row + ReachInCells + 1, glyph.Rows); ++y) {
    float* cells = &glyph.Distances[y * glyph.Columns];
    const float rise = (y - point.y) * (y - point.y);
    for (int x = left; x < right; ++x) cells[x] = std::min(cells[x], (x - point.x) * (x - point.x) + rise);
  }
}

// Fills in the field of a glyph whose Ink is known.
void MeasureDistances(Glyph& glyph, const Coverage& coverage) {
  const std::vector<Vec2> edge = coverage.Edge();
  if (edge.empty()) return;
  Rect traced{edge[0], edge[0]};
  for (const Vec2 point : edge) traced = {glm::min(traced.Min, point), glm::max(traced.Max, point)};

  const glm::ivec2 firstPixel = glm::ivec2(traced.Min) - ReachInCells * PixelsPerCell;
  const glm::ivec2 cells = glm::ivec2(traced.Size()) / PixelsPerCell + 2 * ReachInCells + 2;
  const Vec2 fromCenter = (Vec2(firstPixel) - traced.Center()) / PixelsPerEm;
  glyph.TopLeft = glyph.Ink.Center() + Vec2{fromCenter.x, -fromCenter.y};
  glyph.Columns = cells.x;
  glyph.Rows = cells.y;
  glyph.Distances.assign(cells.x * cells.y, ReachInCells * ReachInCells);
  for (const Vec2 point : edge) StampEdgePoint(glyph, (point - Vec2(firstPixel)) / float{PixelsPerCell});

  for (int y = 0; y < glyph.Rows; ++y) {
    for (int x = 0; x < glyph.Columns; ++x) {
      float& distance = glyph.Distances[y * glyph.Columns + x];
      const float covered = coverage.At(firstPixel.x + x * PixelsPerCell, firstPixel.y + y * PixelsPerCell);
      // On the edge itself, the coverage tells more than the nearest of the scattered points.
      const bool isOnEdge = covered > 0.1f && covered < 0.9f;
      distance = isOnEdge ? (0.5f - covered) / PixelsPerEm
                          : std::copysign(std::sqrt(distance) / Glyph::CellsPerEm, 0.5f - covered);
    }
  }
}

}  // namespace

struct Font::Face {
  TTF_Font* Handle = nullptr;

  Face() {
    if (TTF_Init() != 0) sdl::Fail("start the font library");
  }
  ~Face() {
    TTF_CloseFont(Handle);
    TTF_Quit();
  }

  int WidthOf(std::initializer_list<Uint16> terminatedText) const {
    int width = 0;
    TTF_SizeUNICODE(Handle, terminatedText.begin(), &width, nullptr);
    return width;
  }
};

Font::Font() : _face(std::make_unique<Face>()) {
  const std::string path = Folders::Resources() + "/Fonts/Quicksand-Bold.ttf";
  _face->Handle = TTF_OpenFont(path.c_str(), static_cast<int>(PixelsPerEm));
  if (!_face->Handle) sdl::Fail("read " + path);
  TTF_SetFontHinting(_face->Handle, TTF_HINTING_NONE);
}

Font::~Font() = default;

const Glyph& Font::GlyphOf(char32_t character) {
  if (const auto known = _glyphs.find(character); known != _glyphs.end()) return known->second;
  if (character != '?' && !TTF_GlyphIsProvided32(_face->Handle, character)) return GlyphOf('?');

  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
  TTF_GlyphMetrics32(_face->Handle, character, &left, &right, &bottom, &top, &advance);
  Glyph glyph{advance / PixelsPerEm, {Vec2{left, bottom} / PixelsPerEm, Vec2{right, top} / PixelsPerEm}};
  if (HasArea(glyph.Ink)) {
    // A shaded surface's palette index is the coverage.
    const auto picture =
        sdl::Own(TTF_RenderGlyph32_Shaded(_face->Handle, character, {255, 255, 255, 255}, {0, 0, 0, 255}),
                 "draw a glyph");
    MeasureDistances(glyph, Coverage(*picture));
  }
  return _glyphs[character] = std::move(glyph);
}

float Font::Kerning(char32_t left, char32_t right) {
  if (std::max(left, right) > 0xFFFF) return 0;
  const auto [entry, isNew] = _kernings.try_emplace({left, right});
  if (isNew) {
    // SDL_ttf's own query misses kerning that is kept in OpenType tables, so the pair is measured: between
    // bars, which keep the side bearings out of the widths.
    const Uint16 a = left, b = right, bar = '|';
    const int apart = _face->WidthOf({bar, a, bar, 0}) + _face->WidthOf({bar, b, bar, 0});
    const int together = _face->WidthOf({bar, a, b, bar, 0}) + _face->WidthOf({bar, bar, 0});
    entry->second = (together - apart) / PixelsPerEm;
  }
  return entry->second;
}

}  // namespace engine
