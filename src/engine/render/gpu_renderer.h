// Draws frames on the graphics card, in one call for each run of quads with the same texture and clip.
#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/platform/sdl.h"
#include "engine/render/renderer.h"

namespace engine {

// Whether an OpenGL driver of this name draws on the processor, as Mesa's do.
bool IsSoftwareRasteriser(std::string_view renderer);

class GpuRenderer final : public Renderer {
 public:
  // Null when the system has no graphics card with a renderer that blends premultiplied colours.
  static std::unique_ptr<GpuRenderer> TryCreate(SDL_Window& window);
  explicit GpuRenderer(sdl::Owned<SDL_Renderer> device) : _device(std::move(device)) {}

  PixelRect Area() override;
  void Show(DrawList quads) override;

 private:
  // A texture's copy on the card, which lasts as long as the texture.
  struct Upload {
    std::weak_ptr<const Bitmap> Source;
    sdl::Owned<SDL_Texture> Copy;
  };

  SDL_Texture* Uploaded(const Texture& texture);
  void AddToBatch(const Quad& quad);
  void DrawBatch(const Texture& texture, const PixelRect& clip);

  sdl::Owned<SDL_Renderer> _device;
  std::unordered_map<const Bitmap*, Upload> _uploads;
  std::vector<SDL_Vertex> _batch;
};

}  // namespace engine
