// Shows frames in a window.
#pragma once

#include <memory>

#include "engine/render/draw_list.h"

struct SDL_Window;

namespace engine {

class Renderer {
 public:
  // On the graphics card where there is one, in software otherwise.
  static std::unique_ptr<Renderer> For(SDL_Window& window);
  virtual ~Renderer() = default;

  // The window's pixels, which on a dense screen outnumber its points.
  virtual PixelRect Area() = 0;
  // What the quads leave bare is black.
  virtual void Show(const DrawList& quads) = 0;
};

}  // namespace engine
