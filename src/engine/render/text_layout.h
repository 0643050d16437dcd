// Breaks a text into lines, fits it to its box and places its glyphs.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/text_style.h"

namespace engine {

// Lengths are in the box's units, from its bottom left corner.
struct TextLayout {
  struct Letter {
    const engine::Glyph* Glyph;
    Vec2 Pen;
  };

  // The style asked for, with its lengths shrunk as far as the box demands.
  TextStyle Style;
  std::vector<Letter> Letters;
  // Around all that is drawn, outline and shadow included.
  Rect Bounds;
};

// `text` is UTF-8. A side of the box that is 0 sets no limit.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize);

}  // namespace engine
