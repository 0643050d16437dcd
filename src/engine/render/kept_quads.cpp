/*
 * Matches the quads of a frame with those remembered from the last one, and hands samples to the
 * ones that recur. Quads without a texture are passed over.
 */
#include "engine/render/kept_quads.h"

#include <algorithm>

namespace engine {

void KeptQuads::Update(std::vector<PreparedQuad>& quads, const std::vector<PixelRect>& areas,
                       const PixelRect& target) {
  // Counts samples that are forgotten further down too, so the total never passes the target's
  // size even for a moment. With a target of 1000 pixels and 700 kept, a reach of 400 has to wait.
  std::size_t keptPixels = 0;
  for (Entry& entry : _entries) {
    entry.IsDrawnAgain = false;
    if (entry.Samples) keptPixels += PixelsIn(entry.Samples->Area);
  }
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
      if (IsEmpty(reach) || keptPixels + PixelsIn(reach) > PixelsIn(target) ||
          std::ranges::none_of(areas, [&](const PixelRect& area) { return !IsEmpty(Overlap(area, reach)); }))
        continue;
      entry->Samples = std::make_unique<const KeptSamples>(Keep(quad, reach));
      keptPixels += PixelsIn(reach);
    }
    // Stays valid until a later Update drops the entry, as the erasing below spares those matched
    // in this frame.
    quad.Kept = entry->Samples.get();
  }
  std::erase_if(_entries, [](const Entry& entry) { return !entry.IsDrawnAgain; });
  std::ranges::move(drawnFirst, std::back_inserter(_entries));
}

}  // namespace engine
