/*
 * Shows a goal by the sprite of the kind it counts, or null without one.
 */
#include "data/definitions/goal_definition.h"

#include "data/game_data_manager.h"

namespace Core::inline GameTypes {

const Sprite* GoalDefinition::GetSprite() const {
  const ICollectableObj* kind = GameDataManager::GetCollectableObjByGoal(*this);
  return kind ? kind->GetSprite() : nullptr;
}

}  // namespace Core::inline GameTypes
