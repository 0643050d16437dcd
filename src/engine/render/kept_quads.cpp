#include "engine/render/kept_quads.h"

#include <algorithm>

namespace engine {
namespace {

std::size_t PixelsIn(const PixelRect& area) { return static_cast<std::size_t>(area.Width) * area.Height; }

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.X < b.Right() && b.X < a.Right() && a.Y < b.Bottom() && b.Y < a.Bottom();
}

}  // namespace

void KeptQuads::Update(std::vector<PreparedQuad>& quads, const std::vector<PixelRect>& areas,
                       const PixelRect& target) {
  for (Entry& entry : _entries) entry.IsDrawnAgain = false;
  std::vector<Entry> drawnFirst;
  for (PreparedQuad& quad : quads) {
    if (!quad.Drawn->Texture) continue;
    // A frame may draw the same quad twice: each drawing has an entry of its own.
    const auto entry = std::ranges::find_if(
        _entries, [&](const Entry& each) { return !each.IsDrawnAgain && IsSame(each.Drawn, *quad.Drawn); });
    if (entry == _entries.end()) {
      drawnFirst.push_back({*quad.Drawn});
      continue;
    }
    entry->IsDrawnAgain = true;
    if (!entry->Samples) {
      const PixelRect reach = quad.Reach(target);
      if (PixelsIn(reach) == 0 || _keptPixels + PixelsIn(reach) > PixelsIn(target) ||
          std::ranges::none_of(areas, [&](const PixelRect& area) { return Overlap(area, reach); }))
        continue;
      entry->Samples = std::make_unique<const KeptSamples>(Keep(quad, reach));
      _keptPixels += PixelsIn(reach);
    }
    quad.Kept = entry->Samples.get();
  }
  std::erase_if(_entries, [&](const Entry& entry) {
    if (entry.IsDrawnAgain) return false;
    if (entry.Samples) _keptPixels -= PixelsIn(entry.Samples->Area);
    return true;
  });
  std::ranges::move(drawnFirst, std::back_inserter(_entries));
}

}  // namespace engine
