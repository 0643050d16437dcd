// One kind of ground tile, which lies under a cell and is worn away by merges on top of it.
#pragma once

#include <string>

#include "data/definitions/collectable_obj.h"

namespace Core::inline GameTypes {

struct EnviromentDefinition final : ICollectableObj {
  int Id = 0;
  std::string Name;
  int LifeValue = 0;
  std::string PrefabName;
  // "<data atlas>/<base sprite name>".
  std::string Model;

  const Sprite* GetSprite() const override { return GetSpriteGetSpriteByLifeValue(LifeValue); }
  const Sprite* GetSpriteGetSpriteByLifeValue(int lifeValue) const;
};

}  // namespace Core::inline GameTypes
