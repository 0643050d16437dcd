// A laid-out text as one picture, so that it fades as a whole and no outline shows through a letter.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/text_layout.h"

namespace engine {

struct TextPicture {
  engine::Texture Texture;
  // What the texture covers, in the layout's units.
  Rect Box;
};

TextPicture PaintText(const TextLayout& layout, float pixelsPerUnit);

}  // namespace engine
