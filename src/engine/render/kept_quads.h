// The samples of the quads that stay the same from frame to frame, kept for redrawing what moves beneath or
// above them.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/software_renderer.h"

namespace engine {

// Under a popup the panel and its pieces stay put over scenery that moves, and at Home the still water lies
// under the pebbles that bob in it: wherever those are redrawn, the still quads' textures would be sampled
// again to the same samples. Once a quad has been drawn the same in two frames in a row, its samples where it
// may be redrawn are kept, up to a screen's worth of them in all, and blended from there.
class KeptQuads {
 public:
  // Gives each quad of `quads` that is drawn as in the last frame its kept samples, keeping them now if it
  // reaches into `areas` and they fit. Forgets those of quads that were not drawn again.
  void Update(std::vector<PreparedQuad>& quads, const std::vector<PixelRect>& areas, const PixelRect& target);

 private:
  struct Entry {
    Quad Drawn;
    // Where they are in memory stays the same while the entries come and go.
    std::unique_ptr<const KeptSamples> Samples;
    bool IsDrawnAgain = true;
  };

  std::vector<Entry> _entries;
};

}  // namespace engine
