/*
 * Shows a frame by having the partial rasteriser bring its target up to date and then sending the
 * areas it reports as changed to the display. The target is the window's surface itself where the
 * pixel formats agree; otherwise it is a frame kept here, from which the changed areas are
 * converted. The rasteriser builds on what the last frame left in its target, so it must forget
 * whenever that target is replaced.
 */
#include "engine/render/surface_renderer.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Four bytes a pixel in the order of the textures' own; the display ignores the alpha.
bool TakesPixelsAsTheyAre(const SDL_Surface& surface) {
  // The stride is counted in whole pixels, so a pitch of 4098 bytes at four to a pixel would not
  // do.
  return (surface.format->format == SDL_PIXELFORMAT_RGB888 ||
          surface.format->format == SDL_PIXELFORMAT_ARGB8888) &&
         surface.pitch % sizeof(Pixel) == 0;
}

SDL_Rect ToSdl(const PixelRect& area) { return {area.X, area.Y, area.Width, area.Height}; }

}  // namespace

PixelRect SurfaceRenderer::Area() { return {0, 0, Surface().w, Surface().h}; }

void SurfaceRenderer::Show(DrawList quads) {
  SDL_Surface& surface = Surface();
  if (_drawnInto != surface.pixels) _rasteriser.Forget();
  _drawnInto = surface.pixels;
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) sdl::Fail("draw in the window");

  std::vector<PixelRect> changed;
  if (TakesPixelsAsTheyAre(surface)) {
    // Emptied, so that a later change to the other branch finds the size different, and starts
    // with a new frame and a rasteriser that has forgotten.
    _frame = {};
    const PixelTarget target{static_cast<Pixel*>(surface.pixels), surface.w, surface.h,
                             surface.pitch / static_cast<int>(sizeof(Pixel))};
    changed = _rasteriser.Draw(std::move(quads), target);
  } else {
    if (_frame.Size() != Vec2{surface.w, surface.h}) {
      _frame = Bitmap(surface.w, surface.h);
      _rasteriser.Forget();
    }
    changed = _rasteriser.Draw(std::move(quads), PixelTarget::Of(_frame));
    for (const PixelRect& area : changed) {
      auto* to = static_cast<std::uint8_t*>(surface.pixels) + area.Y * surface.pitch +
                 area.X * surface.format->BytesPerPixel;
      SDL_ConvertPixels(area.Width, area.Height, SDL_PIXELFORMAT_RGB888, _frame.Row(area.Y) + area.X,
                        _frame.Pitch(), surface.format->format, to, surface.pitch);
    }
  }
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);

  // Asked for once, the whole surface is sent once, even if no area changed.
  if (std::exchange(_sendsAll, false)) {
    SDL_UpdateWindowSurface(&_window);
  } else if (!changed.empty()) {
    std::vector<SDL_Rect> rects(changed.size());
    std::ranges::transform(changed, rects.begin(), ToSdl);
    SDL_UpdateWindowSurfaceRects(&_window, rects.data(), static_cast<int>(rects.size()));
  }
}

SDL_Surface& SurfaceRenderer::Surface() {
  SDL_Surface* surface = SDL_GetWindowSurface(&_window);
  if (!surface) sdl::Fail("draw in the window");
  return *surface;
}

}  // namespace engine
