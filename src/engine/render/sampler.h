// Reads runs of pixels from textures with bilinear filtering, for the software renderer.
#pragma once

#include "engine/render/bitmap.h"

namespace engine {

class Sampler {
 public:
  explicit Sampler(int longestRun);

  // `count` pixels along a line, valid until the next call. Texels are centred on whole coordinates, and the
  // texture's edges go on for ever.
  const Pixel* Sample(const Bitmap& texture, Vec2 start, Vec2 step, int count);
  const Pixel* White() const { return _white.data(); }

 private:
  // What the columns below were worked out for. Every row of an upright quad shares them.
  struct Run {
    float Start = 0, Step = 0;
    int Count = 0, TextureWidth = 0;

    bool operator==(const Run&) const = default;
  };

  void SampleAlongRow(const Bitmap& texture, float y, const Run& run);
  void SampleSlanted(const Bitmap& texture, Vec2 start, Vec2 step, int count);
  void PrepareColumns(const Run& run);

  std::vector<Pixel> _white, _result;
  // Two rows of the texture, mixed.
  std::vector<Pixel> _mixedRow;
  Run _run;
  std::vector<int> _columns;
  std::vector<Pixel> _sharesOfNext;
};

}  // namespace engine
