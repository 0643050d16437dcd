// Dims the level's backdrop while a skill waits for the player to pick pieces.
#pragma once

#include "core/prelude.h"
#include "engine/canvas/group.h"

namespace Core {

class GameBackgroundHandler : public Component {
 public:
  // Set by the scene.
  Handle<Group> _overlay;

  void ShowOverlay();
  void HideOverlay();
};

}  // namespace Core
