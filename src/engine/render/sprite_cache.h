// The pixels of the sprites in use, kept no larger than the screen needs them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

  SpriteCache();
  ~SpriteCache();

  // Takes in the pages that have been read in the meantime.
  void BeginFrame(const PixelRect& view);
  // The texture that suits `pixelsPerUnit`; reads the sprite's page if need be. A framed one has a
  // transparent pixel on every side.
  Lookup Find(const Sprite& sprite, float pixelsPerUnit, bool framed);
  // Reads the pages on a thread of its own, one after the other, so that a screen about to be shown finds
  // them ready; a page read so is kept until it has been drawn. Only once a frame has begun is the screen's
  // density known, and until then this does nothing.
  void Prepare(const std::vector<const AtlasPage*>& pages);

  std::size_t PixelCount() const;
  // The pages drawn in the last frame.
  std::vector<const AtlasPage*> LastDrawn() const;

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
    // Read ahead and not drawn yet.
    bool IsAwaited = false;
    // Why it could not be read.
    std::string Failure;
  };
  class Reader;

  static Page Read(const AtlasPage& source, float viewWidth);
  void Keep(const AtlasPage& source, Page page);
  void DropIdlePages();

  std::map<const AtlasPage*, Page> _pages;
  float _viewWidth = 0;
  std::size_t _pixelBudget = 0;
  std::int64_t _frame = 0;
  std::unique_ptr<Reader> _reader;
};

}  // namespace engine
