// The place in the scene for a developer's controls; it has none at present.
#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace Core {

class DebugController : public Component {};

}  // namespace Core
