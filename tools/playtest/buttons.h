// Finds the buttons that a tap would reach now, and names each by its path in the scene.
#pragma once

#include <string>
#include <vector>

#include "engine/geometry.h"

namespace playtest {

struct ButtonSpot {
  // From the screen, popup or HUD that holds it down to the button, such as "HUDPlay/Skills/Swap".
  std::string Path;
  // Pixels from the top left.
  engine::Vec2 Center{0};
};

// In drawing order of the scene tree. A button counts when it can be pressed and a tap at its centre, which
// lies on the screen, would be taken by it rather than by whatever covers it.
std::vector<ButtonSpot> ReachableButtons(int screenHeight);

}  // namespace playtest
