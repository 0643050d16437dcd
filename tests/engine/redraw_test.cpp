// A frame redrawn where it changed leaves out what stays hidden and what a sprite leaves clear, and still
// comes out as drawn whole.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/changed_area.h"

namespace engine {
namespace {

constexpr int Side = 120;
constexpr PixelRect Whole{0, 0, Side, Side};

Texture Picture(int side, const std::function<Pixel(int x, int y)>& paint) {
  Bitmap picture(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) picture.Row(y)[x] = paint(x, y);
  picture.RecordSpans();
  return std::make_shared<const Bitmap>(std::move(picture));
}

Quad Upright(const Texture& texture, Vec2 at, float side, Pixel tint = 0xFFFFFFFF) {
  return {{at, at + side}, {}, texture, {Vec2{0}, Vec2{1}}, tint, Whole};
}

bool Overlaps(const PixelRect& a, const PixelRect& b) {
  return a.X < b.Right() && b.X < a.Right() && a.Y < b.Bottom() && b.Y < a.Bottom();
}

TEST(Redrawing, WhatAStillOpaquePanelHidesAndWhatASpriteLeavesClearAreNotRedrawn) {
  const Texture ground =
      Picture(Side, [](int x, int y) { return 0xFF000000 | (x * 7919u + y * 104729u) >> 4; });
  // Enlarged four times, and shown only in its middle, not wholly opaque there.
  const Texture pebble =
      Picture(10, [](int x, int y) { return x >= 3 && x < 7 && y >= 3 && y < 7 ? 0xC0102030u + x * 3 : 0u; });
  const Texture panel = Picture(16, [](int x, int y) { return 0xFF800000u | (x * 16 + y) << 4; });
  // Opaque around a window that shows what lies beneath.
  const Texture framed = Picture(16, [](int x, int y) {
    return x >= 5 && x < 11 && y >= 5 && y < 11 ? 0x40200000u : 0xFF008000u | (x * 16 + y) << 4;
  });
  // The panel's middle, away from the edges where filtering mixes in what lies beneath.
  const PixelRect panelMiddle{52, 22, 56, 56};

  PartialRasteriser rasteriser;
  Bitmap kept(Side, Side);
  for (int frame = 0; frame < 40; ++frame) {
    // First only what lies beneath the panels moves; then a pebble moves over them as well.
    const bool movesAbove = frame >= 20;
    const DrawList quads{
        Upright(ground, Vec2{0}, Side),
        Upright(pebble, {frame * 3.1f - 10, 15.4f}, 40),
        Upright(panel, {50, 20}, 60),
        Upright(framed, {0, 20}, 40),
        // See-through, so it hides nothing.
        Upright(panel, {10, 90}, 20, 0x80808080),
        Upright(pebble, {movesAbove ? frame * 2.1f : 0.f, 40.5f}, 40),
    };
    Bitmap drawnWhole(Side, Side);
    Rasterise(quads, drawnWhole);
    const std::vector<PixelRect> changed = rasteriser.Draw(quads, PixelTarget::Of(kept));
    for (int y = 0; y < Side; ++y)
      ASSERT_TRUE(std::equal(kept.Row(y), kept.Row(y) + Side, drawnWhole.Row(y))) << frame << ", row " << y;
    if (frame == 0 || movesAbove) continue;
    std::size_t pixels = 0;
    for (const PixelRect& area : changed) {
      EXPECT_FALSE(Overlaps(area, panelMiddle)) << frame;
      pixels += static_cast<std::size_t>(area.Width) * area.Height;
    }
    // The shown middles of the pebble where it was and where it is, with a texel of filtering and a pixel of
    // rounding all round.
    EXPECT_LE(pixels, 2u * 26 * 26) << frame;
  }
}

TEST(Redrawing, AStillQuadBetweenMovingOnesIsNotRedrawn) {
  const Texture dot =
      Picture(8, [](int x, int y) { return x >= 2 && x < 6 && y >= 2 && y < 6 ? 0xFF204060u : 0u; });
  const Texture still = Picture(8, [](int x, int y) { return 0xFF806040u + static_cast<Pixel>(x + y); });
  const PixelRect stillArea{0, 40, 40, 40};
  PartialRasteriser rasteriser;
  Bitmap kept(Side, Side);
  for (int frame = 0; frame < 12; ++frame) {
    const DrawList quads{
        Upright(dot, {frame * 1.3f, 5}, 16),
        // The same in every frame, though on every other one its edge lies at minus zero.
        Upright(still, {frame % 2 ? -0.f : 0.f, 40}, 40),
        Upright(dot, {frame * 1.7f, 100}, 16),
    };
    Bitmap drawnWhole(Side, Side);
    Rasterise(quads, drawnWhole);
    const std::vector<PixelRect> changed = rasteriser.Draw(quads, PixelTarget::Of(kept));
    for (int y = 0; y < Side; ++y)
      ASSERT_TRUE(std::equal(kept.Row(y), kept.Row(y) + Side, drawnWhole.Row(y))) << frame << ", row " << y;
    if (frame == 0) continue;
    for (const PixelRect& area : changed) EXPECT_FALSE(Overlaps(area, stillArea)) << frame;
  }
}

}  // namespace
}  // namespace engine
