// The base of every component whose node is taken from a pool and returned to it instead of destroyed.
#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace Core::inline FrameworkHelper {

class ObjectToPool : public Component {
 public:
  // The pool calls these two, with the object itself.
  virtual void GetItem(ObjectToPool& item);
  // Stops the routines, kills every tween at or under the node and switches the node off, so that nothing
  // begun for one user reaches the next.
  virtual void ReleaseItem(ObjectToPool& item);

  virtual void SelfDespawn();
  virtual void StartSelfDespawnAfter(float duration);
  virtual Routine SelfDespawnAfter(float duration);
};

// A pooled widget, which the clean-up at a level's start leaves alone.
class UIObjectToPool : public ObjectToPool {};

}  // namespace Core::inline FrameworkHelper
