// The namespaces of the game's own code, with the engine's names in reach.
#pragma once

#include "engine/geometry.h"
#include "engine/scene/handle.h"
#include "engine/scene/per_run.h"

namespace engine {
struct Sprite;
}

namespace Core {

using namespace engine;

// The game's own diagnostics go through CoreLogger. The engine's log is for what the engine's log targets and
// the log viewer must hear, or the player must read, and the game writes it out in full as engine::Log. This
// name hides the engine's, so that a bare Log::Warning in the game's code does not compile.
struct Log;

inline namespace FrameworkHelper {}
inline namespace GameTypes {}
inline namespace Threading {}
inline namespace Ultil {}

}  // namespace Core
