/*
 * Draws a frame through SDL's renderer. Show walks the quads in order, turns each into two
 * triangles in `_batch`, and hands the batch over when the next quad has another texture or clip.
 * Textures are copied to the card when first drawn, and `_uploads` holds the copies while their
 * sources live. TryCreate answers null where drawing would happen on the processor, so the caller
 * needs another renderer ready.
 */
#include "engine/render/gpu_renderer.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <array>

#include "engine/render/bounds.h"

namespace engine {
namespace {

// The target keeps one minus the source's alpha of itself and the source is added as it is, since
// its colours are already multiplied by their alpha. With an alpha of 0 the target stays whole and
// the colour is added as light.
SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// What the OpenGL driver calls itself, or nothing for another kind of renderer. SDL calls every OpenGL
// renderer accelerated, whatever draws behind it.
std::string OpenGlRendererOf(SDL_Renderer& device) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(&device, &info) != 0 || !std::string_view(info.name).starts_with("opengl"))
    return {};
  using GetString = const GLubyte* (*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
  return name ? name : "";
}

}  // namespace

bool IsSoftwareRasteriser(std::string_view renderer) {
  constexpr std::array known{"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR "};
  return std::ranges::any_of(known, [&](const char* name) { return renderer.find(name) != renderer.npos; });
}

std::unique_ptr<GpuRenderer> GpuRenderer::TryCreate(SDL_Window& window) {
  sdl::Owned<SDL_Renderer> device(
      SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // Setting the mode also tests for it, as SDL refuses a custom blend that the renderer cannot do.
  // Quads without a texture are drawn with this mode; each texture carries its own.
  if (!device || SDL_SetRenderDrawBlendMode(device.get(), PremultipliedBlending()) != 0) return nullptr;
  if (IsSoftwareRasteriser(OpenGlRendererOf(*device))) return nullptr;
  return std::make_unique<GpuRenderer>(std::move(device));
}

PixelRect GpuRenderer::Area() {
  PixelRect area;
  SDL_GetRendererOutputSize(_device.get(), &area.Width, &area.Height);
  return area;
}

void GpuRenderer::Show(DrawList quads) {
  std::erase_if(_uploads, [](const auto& entry) { return entry.second.Source.expired(); });
  SDL_SetRenderDrawColor(_device.get(), 0, 0, 0, 255);
  SDL_RenderClear(_device.get());
  for (auto quad = quads.begin(); quad != quads.end(); ++quad) {
    AddToBatch(*quad);
    const auto next = quad + 1;
    // Only neighbours are joined, because the order of drawing must hold: textures A, A, B, A make
    // three batches.
    if (next == quads.end() || next->Texture != quad->Texture || next->Clip != quad->Clip) {
      DrawBatch(quad->Texture, quad->Clip);
    }
  }
  SDL_RenderPresent(_device.get());
}

SDL_Texture* GpuRenderer::Uploaded(const Texture& texture) {
  auto& [source, copy] = _uploads[texture.get()];
  // True for an entry just made, whose pointer is empty, and for one whose bitmap is gone while a
  // new bitmap has taken its address.
  if (source.expired()) {
    source = texture;
    copy.reset(SDL_CreateTexture(_device.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                 texture->Width(), texture->Height()));
    SDL_UpdateTexture(copy.get(), nullptr, texture->Row(0), texture->Pitch());
    SDL_SetTextureBlendMode(copy.get(), PremultipliedBlending());
    if (copy) SDL_SetTextureScaleMode(copy.get(), SDL_ScaleModeLinear);
  }
  return copy.get();
}

void GpuRenderer::AddToBatch(const Quad& quad) {
  // A tint of 0x80FF4000 gives alpha 0x80, red 0xFF, green 0x40 and blue 0.
  const auto channel = [&](int shift) { return static_cast<Uint8>(quad.Tint >> shift); };
  const SDL_Color tint{channel(16), channel(8), channel(0), channel(24)};
  const auto corners = CornersOf(quad.Box), texels = CornersOf(quad.Part);
  for (const int corner : {0, 1, 2, 0, 2, 3}) {
    const Vec2 position = quad.ToPixels.Apply(corners[corner]);
    // SDL refuses the whole batch for one coordinate that a rounding error put outside the texture.
    const Vec2 texel = glm::clamp(texels[corner], 0.f, 1.f);
    // Parts count from the bottom of the texture and SDL from the top, so a height of 0.25 becomes
    // 0.75.
    _batch.push_back({{position.x, position.y}, tint, {texel.x, 1 - texel.y}});
  }
}

void GpuRenderer::DrawBatch(const Texture& texture, const PixelRect& clip) {
  SDL_Texture* copy = texture ? Uploaded(texture) : nullptr;
  // SDL takes a null texture for a plain colour, so the quads of a texture that could not be
  // copied are left out, not filled with their tint.
  if (copy || !texture) {
    const SDL_Rect area{clip.X, clip.Y, clip.Width, clip.Height};
    SDL_RenderSetClipRect(_device.get(), &area);
    SDL_RenderGeometry(_device.get(), copy, _batch.data(), static_cast<int>(_batch.size()), nullptr, 0);
  }
  _batch.clear();
}

}  // namespace engine
