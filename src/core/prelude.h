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

inline namespace FrameworkHelper {}
inline namespace GameTypes {}
inline namespace Threading {}
inline namespace Ultil {}

}  // namespace Core
