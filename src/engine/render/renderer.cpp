/*
 * Decides how a window gets its frames. The graphics card is tried first; if that gives no
 * renderer, quads are rasterised into a bitmap in memory, converted to the format of the window's
 * surface and shown from there. The window is held by reference, so it must outlive the renderer.
 */
#include "engine/render/renderer.h"

#include "engine/render/gpu_renderer.h"
#include "engine/render/software_renderer.h"

namespace engine {
namespace {

class SurfaceRenderer final : public Renderer {
 public:
  explicit SurfaceRenderer(SDL_Window& window) : _window(window) {}

  PixelRect Area() override { return {0, 0, Surface().w, Surface().h}; }

  void Show(const DrawList& quads) override {
    SDL_Surface& surface = Surface();
    if (_frame.Size() != Vec2{surface.w, surface.h}) _frame = Bitmap(surface.w, surface.h);
    Rasterise(quads, _frame);
    // RGB888 has four bytes a pixel in SDL and ignores the top one, which is where `Pixel` keeps
    // its alpha.
    SDL_ConvertPixels(surface.w, surface.h, SDL_PIXELFORMAT_RGB888, _frame.Row(0), _frame.Pitch(),
                      surface.format->format, surface.pixels, surface.pitch);
    SDL_UpdateWindowSurface(&_window);
  }

 private:
  // Asked for at each use, because SDL invalidates the surface when the window is resized.
  SDL_Surface& Surface() {
    SDL_Surface* surface = SDL_GetWindowSurface(&_window);
    if (!surface) sdl::Fail("draw in the window");
    return *surface;
  }

  SDL_Window& _window;
  Bitmap _frame;
};

}  // namespace

std::unique_ptr<Renderer> Renderer::For(SDL_Window& window) {
  // The window's surface is the way out when the graphics card fails, so it must not lean on the card.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (auto renderer = GpuRenderer::TryCreate(window)) return renderer;
  return std::make_unique<SurfaceRenderer>(window);
}

}  // namespace engine
