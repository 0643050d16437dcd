// The templates of the two tutorials' overlays.
#pragma once

namespace scene {

void RegisterTutorialTemplates();

}  // namespace scene
