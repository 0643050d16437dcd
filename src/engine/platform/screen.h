// The surface that the game is laid out for. It keeps its size for the run; a resized window is scaled.
#pragma once

#include "engine/geometry.h"

namespace engine {

// Read it as PerRun<Screen>(). Screen positions are pixels from the bottom left.
struct Screen {
  int Width = 540;
  int Height = 960;
  // 0 when the system does not tell.
  float Dpi = 0;

  Vec2 Size() const { return {Width, Height}; }
};

}  // namespace engine
