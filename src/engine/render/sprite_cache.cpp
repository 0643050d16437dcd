#include "engine/render/sprite_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <glm/common.hpp>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/platform/log.h"
#include "engine/render/atlas_page.h"
#include "engine/render/image_file.h"
#include "engine/render/resample.h"
#include "engine/scene/main_thread.h"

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
  bitmap.RecordSpans();
  return std::make_shared<const Bitmap>(std::move(bitmap));
}

}  // namespace

// Reads pages one at a time, so that no more than one page's picture is ever in memory at its full size.
class SpriteCache::Reader {
 public:
  struct Done {
    const AtlasPage* Source;
    float ViewWidth;
    Page Read;
  };

  Reader() {
    // Once here, since the decoders' first set-up is not safe to run on two threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    _thread = std::thread([this] { Work(); });
  }
  Reader(const Reader&) = delete;
  ~Reader() {
    {
      const std::scoped_lock lock(_mutex);
      _isEnding = true;
    }
    _changed.notify_all();
    _thread.join();
  }

  void Ask(const AtlasPage* source, float viewWidth) {
    {
      const std::scoped_lock lock(_mutex);
      const auto isOf = [source](const auto& item) { return item.Source == source; };
      if (_current == source || std::ranges::any_of(_queue, isOf) || std::ranges::any_of(_done, isOf)) return;
      _queue.push_back({source, viewWidth, {}});
      if (!_busy) _busy.emplace();
    }
    _changed.notify_all();
  }

  // Hands the pages over and forgets them: a page left behind would come back empty once the cache has made
  // room for it, and would keep the page from being read ahead again.
  std::vector<Done> TakeDone() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_done, {});
  }

  // The page if it has been read or is being read; none when it is only queued, which it no longer is then.
  std::optional<Done> Take(const AtlasPage* source) {
    std::unique_lock lock(_mutex);
    const auto isOf = [source](const auto& item) { return item.Source == source; };
    std::erase_if(_queue, isOf);
    ReleaseIfIdle();
    _changed.wait(lock, [&] { return _current != source; });
    const auto done = std::ranges::find_if(_done, isOf);
    if (done == _done.end()) return std::nullopt;
    Done taken = std::move(*done);
    _done.erase(done);
    return taken;
  }

 private:
  void Work() {
    std::unique_lock lock(_mutex);
    while (true) {
      _changed.wait(lock, [this] { return _isEnding || !_queue.empty(); });
      if (_isEnding) return;
      Done job = std::move(_queue.front());
      _queue.pop_front();
      _current = job.Source;
      lock.unlock();
      job.Read = SpriteCache::Read(*job.Source, job.ViewWidth);
      lock.lock();
      _done.push_back(std::move(job));
      _current = nullptr;
      ReleaseIfIdle();
      _changed.notify_all();
    }
  }

  // With the lock held. The game is at rest again once the last page asked for is read, whether or not a
  // frame is drawn to take it in: a run without a window draws only when it takes a picture.
  void ReleaseIfIdle() {
    if (_queue.empty() && !_current) _busy.reset();
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<Done> _queue;
  std::vector<Done> _done;
  const AtlasPage* _current = nullptr;
  bool _isEnding = false;
  // Held while pages are queued or being read, so that the game counts as busy until they are ready.
  std::optional<Continuation> _busy;
  std::thread _thread;
};

SpriteCache::SpriteCache() = default;

SpriteCache::~SpriteCache() = default;

void SpriteCache::BeginFrame(const PixelRect& view) {
  ++_frame;
  const bool isFullSize = _viewWidth * Headroom >= ArtViewWidth;
  if (!isFullSize && view.Width > _viewWidth * Headroom) {
    _pages.clear();
    _viewWidth = view.Width;
  }
  _pixelBudget = std::max(_pixelBudget, BudgetInViews * view.Width * view.Height);
  if (!_reader) return;
  for (Reader::Done& done : _reader->TakeDone()) {
    // Read for a view that has grown since.
    if (done.ViewWidth != _viewWidth || _pages.contains(done.Source)) continue;
    done.Read.IsAwaited = true;
    Keep(*done.Source, std::move(done.Read));
  }
}

SpriteCache::Lookup SpriteCache::Find(const Sprite& sprite, float pixelsPerUnit, bool framed) {
  if (!sprite.Page) return {};
  if (!_pages.contains(sprite.Page)) {
    std::optional<Reader::Done> done = _reader ? _reader->Take(sprite.Page) : std::nullopt;
    const bool isCurrent = done && done->ViewWidth == _viewWidth;
    Keep(*sprite.Page, isCurrent ? std::move(done->Read) : Read(*sprite.Page, _viewWidth));
  }
  Page& page = _pages[sprite.Page];
  page.LastDrawn = _frame;
  page.IsAwaited = false;
  if (page.Pictures.empty()) return {};

  auto& [levels, isOpaque] = page.Pictures[sprite.Cutout];
  const Vec2 enough = glm::max(sprite.Size * pixelsPerUnit * MostTexelsPerPixel, Vec2{4});
  std::size_t index = 0;
  while (levels[index].Plain->Width() > enough.x && levels[index].Plain->Height() > enough.y) {
    if (++index == levels.size())
      levels.push_back({engine::Keep(Reduce(*levels.back().Plain, 0.5f), page.PixelCount)});
  }
  Level& level = levels[index];
  if (!framed) return {level.Plain, isOpaque};
  if (!level.Framed) level.Framed = engine::Keep(level.Plain->Framed(), page.PixelCount);
  return {level.Framed};
}

void SpriteCache::Prepare(const std::vector<const AtlasPage*>& pages) {
  if (_viewWidth == 0) return;
  if (!_reader) _reader = std::make_unique<Reader>();
  for (const AtlasPage* page : pages) {
    if (const auto kept = _pages.find(page); kept != _pages.end()) {
      kept->second.IsAwaited = true;
    } else {
      _reader->Ask(page, _viewWidth);
    }
  }
}

std::size_t SpriteCache::PixelCount() const {
  std::size_t count = 0;
  for (const auto& [source, page] : _pages) count += page.PixelCount;
  return count;
}

std::vector<const AtlasPage*> SpriteCache::LastDrawn() const {
  std::vector<const AtlasPage*> pages;
  for (const auto& [source, page] : _pages)
    if (page.LastDrawn == _frame) pages.push_back(source);
  return pages;
}

SpriteCache::Page SpriteCache::Read(const AtlasPage& source, float viewWidth) {
  try {
    const ImageFile file(source.Path);
    Page page;
    for (const auto& [area, pixelsPerUnit] : source.Cutouts) {
      // Soft art that was drawn coarsely on purpose has less to spare.
      const float scale =
          Headroom * viewWidth / ArtViewWidth * std::max(1.f, ArtPixelsPerUnit / pixelsPerUnit);
      const Texture texture = engine::Keep(file.Cut(area, scale), page.PixelCount);
      page.Pictures.push_back({{{texture}}, texture->IsOpaque()});
    }
    return page;
  } catch (const std::runtime_error& failure) {
    return {.Failure = failure.what()};
  }
}

void SpriteCache::Keep(const AtlasPage& source, Page page) {
  if (!page.Failure.empty()) Log::Error(page.Failure);
  DropIdlePages();
  page.LastDrawn = _frame;
  _pages[&source] = std::move(page);
}

void SpriteCache::DropIdlePages() {
  while (PixelCount() > _pixelBudget) {
    // The least lately drawn of the pages that nobody awaits.
    auto oldest = _pages.end();
    for (auto page = _pages.begin(); page != _pages.end(); ++page) {
      const bool isOlder = oldest == _pages.end() || page->second.LastDrawn < oldest->second.LastDrawn;
      if (!page->second.IsAwaited && isOlder) oldest = page;
    }
    // A page of the last frame may be about to be drawn again.
    if (oldest == _pages.end() || oldest->second.LastDrawn >= _frame - 1) return;
    _pages.erase(oldest);
  }
}

}  // namespace engine
