/*
 * Finds a ground tile's sprite for a given life value, from the atlas and base name in its model
 * path. An empty or unparsable path gives null.
 */
#include "data/definitions/enviroment_definition.h"

#include "core/pooling/spawn_manager.h"
#include "data/definitions/sprite_path.h"

namespace Core::inline GameTypes {

const Sprite* EnviromentDefinition::GetSpriteGetSpriteByLifeValue(int lifeValue) const {
  if (Model.empty()) return nullptr;
  const std::optional<SpritePath> path = SpritePath::Parse(Model);
  if (!path) return nullptr;
  return SpawnManager::GetSpriteFromDataAtlasBasedOnValue(path->AtlasName, path->SpriteName, lifeValue);
}

}  // namespace Core::inline GameTypes
