// A sprite that flies to a counter, calls back, shrinks and returns to its pool.
#pragma once

#include "core/pooling/object_to_pool.h"
#include "engine/render/sprite_view.h"

namespace Core {

class CollectItemFx : public ObjectToPool {
 public:
  // Set by the scene.
  Handle<SpriteView> _model;

  // Positions are in the world. Pausing the answered flight is a Stop that cannot hit the effect's next user.
  Tween Play(const Sprite* sp, Vec2 pos, Vec2 scale, Vec2 des, std::function<void()> callback = nullptr,
             float delay = 0);
  // Returns the effect at once; a callback that has not run yet never does.
  void Stop() { mySequence.Pause(); }
  // Does nothing, and nothing calls it: a flight along a path is left to the scene's animations.
  void MoveByPath() {}

 private:
  Tween mySequence;
};

}  // namespace Core
