// Clips everything under its node, for drawing and for the pointer, to the node's box.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Mask : public Component {
 public:
  Mask() : Component(ShapesPlacement) {}
};

}  // namespace engine
