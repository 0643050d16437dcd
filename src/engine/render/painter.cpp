/*
 * Turns drawing calls into a list of quads in target pixels. The constructor opens the caches'
 * frame, maps the screen to the view and paints the background. SetBrush then fills `_blank` with
 * the transform, tint and clip that the following calls share, so it has to come before the shapes
 * it is meant for. Every shape ends in Add, which drops what cannot be seen.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/platform/screen.h"
#include "engine/render/bounds.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/text_cache.h"
#include "engine/scene/per_run.h"

namespace engine {
namespace {

// Letters any smaller are not worth a picture.
constexpr float SmallestEmInPixels = 1;

Rect ToRect(const PixelRect& area) { return {{area.X, area.Y}, {area.Right(), area.Bottom()}}; }

PixelRect Rounded(const Rect& rect) {
  const glm::ivec2 from = glm::round(rect.Min), to = glm::round(rect.Max);
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

}  // namespace

// Lines that cut a box and its sprite into the same cells, from the low edge to the high one:
// `InBox` in the box's units, `InSprite` as fractions. A plain sprite uses two lines each way, a
// sliced one all four.
struct Painter::Grid {
  int LastLine;
  std::array<Vec2, 4> InBox, InSprite;

  // Refits the grid to a texture with a transparent frame, and moves its outer lines out into that frame.
  void ReachIntoFrame(Vec2 framedSize, Vec2 unitsPerSprite) {
    const Vec2 texels = framedSize - 2.f;
    // One where the grid starts at the sprite's own edge and zero where it starts inside, so a
    // part cut from the middle does not grow.
    const Vec2 before = glm::step(InSprite[0], Vec2{0}) * 0.5f / texels;
    const Vec2 after = glm::step(Vec2{1}, InSprite[LastLine]) * 0.5f / texels;
    InBox[0] -= before * unitsPerSprite;
    InSprite[0] -= before;
    InBox[LastLine] += after * unitsPerSprite;
    InSprite[LastLine] += after;
    // From fractions of the sprite to fractions of the framed texture. With 64 texels in a frame
    // of 66, the edge moved out to -0.5/64 lands on 0.5/66, the centre of the transparent texel.
    for (Vec2& line : InSprite) line = (line * texels + 1.f) / framedSize;
  }
};

Painter::Painter(const PixelRect& view, Color background) : _view(view) {
  PerRun<SpriteCache>().BeginFrame(view);
  PerRun<TextCache>().BeginFrame();
  const Rect screen{Vec2{0}, PerRun<Screen>().Size()};
  const Vec2 scale = Vec2{view.Width, view.Height} / screen.Size();
  // Screen heights grow upwards and pixel rows downwards, hence the minus and the start at the
  // view's bottom. For a screen 10 high in a view of 100 rows from 0, height 0 falls on 100 and
  // height 10 on 0.
  _screenToPixels = {{scale.x, 0}, {0, -scale.y}, {view.X, view.Bottom()}};
  SetBrush({.Clip = screen, .Tint = background.WithAlpha(1)});
  DrawSolid(screen);
}

void Painter::SetBrush(const Brush& brush) {
  _brush = brush;
  _blank.ToPixels = _screenToPixels * brush.ToScreen;
  // An additive brush loses its alpha byte and keeps its colour: 0x80402010 becomes 0x00402010.
  _blank.Tint = ToPixel(brush.Tint) & (brush.IsAdditive ? 0x00FFFFFF : 0xFFFFFFFF);
  // The clip is given in screen units, so the brush's own transform is left out of it.
  _blank.Clip = Rounded(Overlap(BoundsOf(brush.Clip, _screenToPixels), ToRect(_view)));
}

void Painter::DrawSolid(const Rect& box) { Add(box, nullptr, {}, true); }

void Painter::DrawSprite(const Sprite& sprite, const Rect& box, const Rect& part) {
  // The stretch is box units per unit of the sprite: half of a sprite 2 wide, shown 4 wide, gives
  // 4 / (0.5 * 2) = 4.
  DrawGrid(sprite, {1, {box.Min, box.Max}, {part.Min, part.Max}}, box.Size() / (part.Size() * sprite.Size));
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& box, Vec2 borderScale) {
  const Vec2 low{sprite.BorderLeft, sprite.BorderBottom}, high{sprite.BorderRight, sprite.BorderTop};
  const Vec2 innerMin = box.Min + low * borderScale;
  // Borders that just meet must not overlap by a rounding error.
  const Vec2 innerMax = glm::max(innerMin, box.Max - high * borderScale);
  // A left border of 10 in a sprite 40 wide puts the second line at 0.25. Borders keep their scale
  // while the middle takes up the rest.
  const Grid grid{3,
                  {box.Min, innerMin, innerMax, box.Max},
                  {Vec2{0}, low / sprite.Size, 1.f - high / sprite.Size, Vec2{1}}};
  DrawGrid(sprite, grid, borderScale);
}

void Painter::DrawText(const std::string& text, const TextStyle& style, const Rect& box) {
  if (text.empty() || _blank.Tint == 0) return;
  TextCache::Entry& entry = PerRun<TextCache>().Find(text, style, box.Size());
  const auto placed = [&](const Rect& rect) { return Rect{rect.Min + box.Min, rect.Max + box.Min}; };
  // Tested before a picture is asked for, so text out of sight needs none.
  if (!IsInSight(placed(entry.Layout.Bounds))) return;
  if (PixelsPerUnit() * entry.Layout.Style.Size < SmallestEmInPixels) return;
  const TextPicture& picture = entry.PictureFor(PixelsPerUnit());
  Add(placed(picture.Box), picture.Texture, {Vec2{0}, Vec2{1}}, false);
}

bool Painter::IsInSight(const Rect& box) const {
  return _blank.Tint != 0 && HasArea(box) &&
         HasArea(Overlap(BoundsOf(box, _blank.ToPixels), ToRect(_blank.Clip)));
}

// Mirroring and half turns do not count, since they leave the edges along the pixel rows and
// columns.
bool Painter::IsTurned() const { return _blank.ToPixels.XAxis.y != 0 || _blank.ToPixels.YAxis.x != 0; }

float Painter::PixelsPerUnit(Vec2 stretch) const {
  // The larger axis decides, so the texture is fine enough both ways: lengths of 100 and 50 with a
  // stretch of 1 and 3 give 150.
  return std::max(glm::length(_blank.ToPixels.XAxis) * stretch.x,
                  glm::length(_blank.ToPixels.YAxis) * stretch.y);
}

void Painter::DrawGrid(const Sprite& sprite, Grid grid, Vec2 stretch) {
  if (!IsInSight({grid.InBox[0], grid.InBox[grid.LastLine]})) return;
  // A slanted edge would be jagged, unless the texture fades out before the quad ends.
  const bool framed = IsTurned();
  const auto [texture, isOpaque] = PerRun<SpriteCache>().Find(sprite, PixelsPerUnit(stretch), framed);
  if (!texture) return;
  if (framed) grid.ReachIntoFrame(texture->Size(), sprite.Size * stretch);

  for (int row = 0; row < grid.LastLine; ++row) {
    for (int column = 0; column < grid.LastLine; ++column) {
      const auto cellOf = [=](const std::array<Vec2, 4>& lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      Add(cellOf(grid.InBox), texture, cellOf(grid.InSprite), isOpaque);
    }
  }
}

void Painter::Add(const Rect& box, const Texture& texture, const Rect& part, bool isOpaque) {
  if (!IsInSight(box)) return;
  // An opaque quad over the whole view makes all earlier ones pointless. Turned quads are ruled
  // out because their bounds reach further than they do, and additive ones by their alpha of 0.
  const bool hidesAll = isOpaque && _blank.Tint >> 24 == 255 && !IsTurned() &&
                        Rounded(Overlap(BoundsOf(box, _blank.ToPixels), ToRect(_blank.Clip))) == _view;
  if (hidesAll) _quads.clear();
  _quads.push_back({box, _blank.ToPixels, texture, part, _blank.Tint, _blank.Clip});
}

}  // namespace engine
