// Everything that a goal can count.
#pragma once

#include "core/prelude.h"

namespace Core::inline GameTypes {

class ICollectableObj {
 public:
  // What stands for it in goal widgets, flights and popups; null when it has no sprite.
  virtual const Sprite* GetSprite() const = 0;

 protected:
  virtual ~ICollectableObj() = default;
};

}  // namespace Core::inline GameTypes
