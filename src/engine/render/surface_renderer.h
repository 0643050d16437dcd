// Draws frames in software into the window's own surface, for a system without a graphics card.
#pragma once

#include "engine/platform/sdl.h"
#include "engine/render/changed_area.h"
#include "engine/render/renderer.h"

namespace engine {

// It redraws and sends to the display only what changed since the last frame, so a frame in which nothing
// moved costs nothing. The textures are drawn from where they are, without a copy of their own.
class SurfaceRenderer final : public Renderer {
 public:
  explicit SurfaceRenderer(SDL_Window& window) : _window(window) {}

  PixelRect Area() override;
  void Show(DrawList quads) override;
  void ShowAllAgain() override { _sendsAll = true; }

 private:
  SDL_Surface& Surface();

  SDL_Window& _window;
  PartialRasteriser _rasteriser;
  // What the frames are drawn into when the surface's pixels are of another kind than the textures'.
  Bitmap _frame;
  // The surface that was drawn last, to tell when the window has replaced it.
  const void* _drawnInto = nullptr;
  bool _sendsAll = false;
};

}  // namespace engine
