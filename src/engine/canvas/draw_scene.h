// Turns the scene, as it stands, into a frame.
#pragma once

#include "engine/render/draw_list.h"

namespace engine {

// The screen is scaled to `view`, a part of the target's pixels. What a drawable throws is logged.
DrawList DrawScene(const PixelRect& view);
// At the screen's own size. It needs no display.
Bitmap TakePicture();

}  // namespace engine
