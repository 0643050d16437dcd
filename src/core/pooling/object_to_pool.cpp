/*
 * Switches a pooled node on when it is taken and off when it is returned, and lets the object
 * return itself, now or after a delay.
 */
#include "core/pooling/object_to_pool.h"

#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "core/util/small_helpers.h"

namespace Core::inline FrameworkHelper {

void ObjectToPool::GetItem(ObjectToPool&) { Node().SetActive(true); }

void ObjectToPool::ReleaseItem(ObjectToPool&) {
  // This also ends a pending SelfDespawnAfter, which could otherwise return the object during its
  // next use.
  StopRoutines();
  Node().SetActive(false);
  Node().KillTweensBelow();
}

void ObjectToPool::SelfDespawn() { GameDirector::Instance().SpawnManager().ReleasePoolObject(*this); }

void ObjectToPool::StartSelfDespawnAfter(float duration) { StartRoutine(SelfDespawnAfter(duration)); }

Routine ObjectToPool::SelfDespawnAfter(float duration) {
  co_await DUltil::GetWaitForSeconds(duration);
  SelfDespawn();
}

}  // namespace Core::inline FrameworkHelper
