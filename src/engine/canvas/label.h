// A text in its node's box. It works on a canvas and in the world alike.
#pragma once

#include <string>

#include "engine/render/drawable.h"

namespace engine {

// Lengths are in the node's own units.
struct TextStyle {
  float Size = 32;
  Color Fill;
  float OutlineWidth = 0;
  Color Outline{0, 0, 0, 1};
  // A copy in the outline's colour, this far below.
  float ShadowDrop = 0;
  // The point of the box that the text keeps to.
  Vec2 Alignment = Anchor::Center;
  // Breaks lines at the box's width; a line feed always breaks.
  bool Wraps = false;
};

// A text too large for a box that is not empty shrinks until it fits.
class Label : public Drawable {
 public:
  explicit Label(std::string text = {}, const TextStyle& style = {}) : Style(style), _text(std::move(text)) {}

  TextStyle Style;

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  // Reveals `text` from the left, with random digits in the places not yet reached.
  Tween ScrambleTo(std::string text, float seconds);

  void Draw(Painter& painter) const override;

 private:
  std::string _text;
};

}  // namespace engine
