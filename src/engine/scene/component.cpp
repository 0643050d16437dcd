/*
 * Keeps the running state and the hooks of a component in step: whatever may change the state ends
 * in RefreshRunning, which calls OnEnable or OnDisable only when the outcome differs.
 */
#include "engine/scene/component.h"

#include "engine/platform/log.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshRunning();
}

void Component::StartRoutine(Routine routine) {
  if (!_node->IsActiveInScene()) return;
  _hasRoutines = true;
  Routines::Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  if (std::exchange(_hasRoutines, false)) Routines::StopAllOf(*this);
}

void Component::Create() {
  if (std::exchange(_created, true)) return;
  Scene::Enlist(*this);
  Log::Guard("OnCreate", [this] { OnCreate(); });
  RefreshRunning();
}

void Component::RefreshRunning() {
  // Stands before the early return, because a disabled component on an active node may have
  // routines though it is not running.
  if (!_node->IsActiveInScene()) StopRoutines();
  const bool running = _created && _enabled && _node->IsActiveInScene();
  if (std::exchange(_running, running) == running) return;
  if (running) {
    Log::Guard("OnEnable", [this] { OnEnable(); });
  } else {
    Log::Guard("OnDisable", [this] { OnDisable(); });
  }
}

}  // namespace engine
