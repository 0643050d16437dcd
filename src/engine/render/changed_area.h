// What changed on the screen from one frame to the next, found by comparing the two frames' quads.
#pragma once

#include <vector>

#include "engine/render/band_drawers.h"
#include "engine/render/kept_quads.h"
#include "engine/render/software_renderer.h"

namespace engine {

// Rectangles within `target`, apart from each other, that hold every pixel whose colour may differ between
// the frames. Quads that both frames draw, in the same order among themselves, change nothing; every other
// quad adds the pixels it touches. Empty when the frames are the same.
std::vector<PixelRect> ChangedAreas(const DrawList& before, const DrawList& after, const PixelRect& target);

// Draws frames into a target that keeps its pixels from one frame to the next, and redraws only what changed
// since the last one, in bands of rows on several threads. Its frames come out the same as drawn whole.
class PartialRasteriser {
 public:
  // Answers the rectangles that it redrew: none when nothing changed, all of the target the first time, after
  // Forget and when the target has another size.
  std::vector<PixelRect> Draw(DrawList quads, const PixelTarget& target);
  // Draws the next frame whole, for a target that has lost its pixels.
  void Forget() { _hasDrawn = false; }

 private:
  // The first quads of the frame, drawn whole over black. Where the last frames began with the same quads
  // for a while, a redraw starts from their pixels and draws only the quads above them.
  struct Underlay {
    DrawList Quads;
    Bitmap Pixels;
  };

  // How many of the first quads of `quads` the underlay has drawn: all of its own or none.
  std::size_t UnderlaidIn(const DrawList& quads, const PixelTarget& target) const;
  void DrawBands(const std::vector<PixelRect>& areas, const std::function<void(const PixelRect&)>& draw);

  DrawList _last;
  PixelRect _area;
  bool _hasDrawn = false;
  // How many first quads the last frame shared with the one before it.
  std::size_t _lastSteadyCount = 0;
  // For how many frames in a row that count stayed the same.
  int _steadyFrames = 0;
  Underlay _underlay;
  KeptQuads _kept;
  BandDrawers _drawers{Helpers()};

  static int Helpers();
};

}  // namespace engine
