// What a drawable draws with: it turns sprites, colours and texts in the node's own space into quads.
#pragma once

#include <string>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_style.h"

namespace engine {

// Whatever is invisible or out of sight is dropped before any picture is read or painted for it.
class Painter {
 public:
  // How the following calls are drawn. Positions are screen pixels.
  struct Brush {
    Transform ToScreen;
    Rect Clip;
    Color Tint;
    bool IsAdditive = false;
  };

  // Begins a frame that shows the screen in `view`, a part of the target's pixels.
  Painter(const PixelRect& view, Color background);

  const Brush& CurrentBrush() const { return _brush; }
  void SetBrush(const Brush& brush);

  void DrawSolid(const Rect& box);
  // Fills `box` with a part of the sprite, given in fractions from its bottom left.
  void DrawSprite(const Sprite& sprite, const Rect& box, const Rect& part = {Vec2{0}, Vec2{1}});
  // Nine-sliced, with the borders at `borderScale` times their size.
  void DrawSliced(const Sprite& sprite, const Rect& box, Vec2 borderScale);
  void DrawText(const std::string& text, const TextStyle& style, const Rect& box);

  DrawList Finish() { return std::move(_quads); }

 private:
  // The lines, from the bottom left, that cut a sprite into cells and its box likewise.
  struct Grid;

  bool IsInSight(const Rect& box) const;
  bool IsTurned() const;
  // For content of which one unit spans `stretch` units of the brush's space.
  float PixelsPerUnit(Vec2 stretch = Vec2{1}) const;
  void DrawGrid(const Sprite& sprite, Grid grid, Vec2 stretch);
  void Add(const Rect& box, const Texture& texture, const Rect& part, bool isOpaque);

  PixelRect _view;
  Transform _screenToPixels;
  Brush _brush;
  // What the brush comes to; the rest of it is filled in for each quad.
  Quad _blank;
  DrawList _quads;
};

}  // namespace engine
