// The pixels of the sprites in use, kept no larger than the screen needs them.
#pragma once

#include <cstdint>
#include <map>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

namespace engine {

// Each sprite has textures of its own, so that no size of it picks up its neighbours on the page.
class SpriteCache {
 public:
  struct Lookup {
    // None when the sprite's page cannot be read, which is logged once.
    engine::Texture Texture;
    bool IsOpaque = false;
  };

  void BeginFrame(const PixelRect& view);
  // The texture that suits `pixelsPerUnit`; reads the sprite's page if need be. A framed one has a
  // transparent pixel on every side.
  Lookup Find(const Sprite& sprite, float pixelsPerUnit, bool framed);

  std::size_t PixelCount() const;

 private:
  struct Level {
    Texture Plain, Framed;
  };
  struct Picture {
    // Each is half the size of the one before.
    std::vector<Level> Levels;
    bool IsOpaque = false;
  };
  struct Page {
    std::vector<Picture> Pictures;
    std::size_t PixelCount = 0;
    std::int64_t LastDrawn = 0;
  };

  Page Read(const AtlasPage& source) const;
  void DropIdlePages();

  std::map<const AtlasPage*, Page> _pages;
  float _viewWidth = 0;
  std::size_t _pixelBudget = 0;
  std::int64_t _frame = 0;
};

}  // namespace engine
