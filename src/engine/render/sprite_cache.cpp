#include "engine/render/sprite_cache.h"

#include <algorithm>
#include <glm/common.hpp>
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/render/atlas_page.h"
#include "engine/render/image_file.h"
#include "engine/render/resample.h"

namespace engine {
namespace {

// The content build draws at this density, or denser, for a view of this width.
constexpr float ArtPixelsPerUnit = 1.35f;
constexpr float ArtViewWidth = 1080;
// Pixels kept beyond the need, so that a sprite stays sharp between pixels and when it pops.
constexpr float Headroom = 1.3f;
// Bilinear filtering starts to skip texels at two to a pixel.
constexpr float MostTexelsPerPixel = 1.9f;
// What pages may hold before idle ones make room, in views' worth of pixels.
constexpr std::size_t BudgetInViews = 12;

Texture Keep(Bitmap bitmap, std::size_t& pixelCount) {
  pixelCount += bitmap.PixelCount();
  return std::make_shared<const Bitmap>(std::move(bitmap));
}

}  // namespace

void SpriteCache::BeginFrame(const PixelRect& view) {
  ++_frame;
  const bool isFullSize = _viewWidth * Headroom >= ArtViewWidth;
  if (!isFullSize && view.Width > _viewWidth * Headroom) {
    _pages.clear();
    _viewWidth = view.Width;
  }
  _pixelBudget = std::max(_pixelBudget, BudgetInViews * view.Width * view.Height);
}

SpriteCache::Lookup SpriteCache::Find(const Sprite& sprite, float pixelsPerUnit, bool framed) {
  if (!sprite.Page) return {};
  if (!_pages.contains(sprite.Page)) {
    DropIdlePages();
    _pages[sprite.Page] = Read(*sprite.Page);
  }
  Page& page = _pages[sprite.Page];
  page.LastDrawn = _frame;
  if (page.Pictures.empty()) return {};

  auto& [levels, isOpaque] = page.Pictures[sprite.Cutout];
  const Vec2 enough = glm::max(sprite.Size * pixelsPerUnit * MostTexelsPerPixel, Vec2{4});
  std::size_t index = 0;
  while (levels[index].Plain->Width() > enough.x && levels[index].Plain->Height() > enough.y) {
    if (++index == levels.size())
      levels.push_back({Keep(Reduce(*levels.back().Plain, 0.5f), page.PixelCount)});
  }
  Level& level = levels[index];
  if (!framed) return {level.Plain, isOpaque};
  if (!level.Framed) level.Framed = Keep(level.Plain->Framed(), page.PixelCount);
  return {level.Framed};
}

std::size_t SpriteCache::PixelCount() const {
  std::size_t count = 0;
  for (const auto& [source, page] : _pages) count += page.PixelCount;
  return count;
}

SpriteCache::Page SpriteCache::Read(const AtlasPage& source) const {
  try {
    const ImageFile file(source.Path);
    Page page;
    for (const auto& [area, pixelsPerUnit] : source.Cutouts) {
      // Soft art that was drawn coarsely on purpose has less to spare.
      const float scale =
          Headroom * _viewWidth / ArtViewWidth * std::max(1.f, ArtPixelsPerUnit / pixelsPerUnit);
      const Texture texture = Keep(file.Cut(area, scale), page.PixelCount);
      page.Pictures.push_back({{{texture}}, texture->IsOpaque()});
    }
    return page;
  } catch (const std::runtime_error& failure) {
    Log::Error(failure.what());
    return {};
  }
}

void SpriteCache::DropIdlePages() {
  while (PixelCount() > _pixelBudget) {
    const auto oldest =
        std::ranges::min_element(_pages, {}, [](auto& entry) { return entry.second.LastDrawn; });
    // A page of the last frame may be about to be drawn again.
    if (oldest->second.LastDrawn >= _frame - 1) return;
    _pages.erase(oldest);
  }
}

}  // namespace engine
