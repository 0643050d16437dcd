// A text in its node's box. It works on a canvas and in the world alike.
#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/render/text_style.h"

namespace engine {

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
