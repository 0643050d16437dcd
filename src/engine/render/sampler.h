// Reads runs of pixels from textures with bilinear filtering, for the software renderer.
#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/pixel_runs.h"

namespace engine {

class Sampler {
 public:
  explicit Sampler(int longestRun, const PixelRunTable& runs = FastestRuns());

  // Of the pixels asked for, those from Begin up to End may show; the rest are wholly clear and are not
  // sampled. Pixels[i] is the i-th pixel asked for.
  struct Samples {
    const Pixel* Pixels;
    int Begin, End;
  };

  // The pixels `first` to `first + count` of a line from `start` by `step`, valid until the next call. Each
  // is the same whichever part of the line is asked for. Texels are centred on whole coordinates, and the
  // texture's edges go on for ever.
  Samples Sample(const Bitmap& texture, Vec2 start, Vec2 step, int first, int count);
  int LongestRun() const { return static_cast<int>(_result.size()) - MostPixelsAtOnce; }
  const PixelRunTable& Runs() const { return _runs; }

 private:
  // What the columns below were worked out for. Every row of an upright quad shares them.
  struct Run {
    float Start = 0, Step = 0;
    int First = 0, Count = 0, TextureWidth = 0;

    bool operator==(const Run&) const = default;
  };

  Samples SampleAlongRow(const Bitmap& texture, float y, const Run& run);
  Samples SampleSlanted(const Bitmap& texture, Vec2 start, Vec2 step, int first, int count);
  void PrepareColumns(const Run& run);

  const PixelRunTable& _runs;
  std::vector<Pixel> _result;
  // Two rows of the texture, mixed.
  std::vector<Pixel> _mixedRow;
  Run _run;
  std::vector<int> _columns;
  std::vector<Pixel> _sharesOfNext;
};

}  // namespace engine
