// Draws a frame without a graphics card.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

// SDL's own software renderer snaps quads to whole pixels and does not filter them. This one draws what a
// graphics card would. Every quad's clip must lie within `target`.
void Rasterise(const DrawList& quads, Bitmap& target);

}  // namespace engine
