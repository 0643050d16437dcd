// Shows frames in a window: on the graphics card where there is one, in software otherwise.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

class Renderer {
 public:
  virtual ~Renderer() = default;

  // The window's pixels, which on a dense screen outnumber its points.
  virtual PixelRect Area() = 0;
  // What the quads leave bare is black.
  virtual void Show(DrawList quads) = 0;
  // The display lost what the window showed: the next frame sends all of it again.
  virtual void ShowAllAgain() {}
};

}  // namespace engine
