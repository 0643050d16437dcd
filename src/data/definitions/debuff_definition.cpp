/*
 * Finds a debuff's overlay sprite through the running game's spawn manager, and writes the debuff
 * as text.
 */
#include "data/definitions/debuff_definition.h"

#include <fmt/format.h>

#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"

namespace Core::inline GameTypes {

const Sprite* DebuffDefinition::GetSpriteByLifeValue(int lifeValue) const {
  // Without a director there is no spawn manager to ask, so the answer is null.
  if (!GameDirector::IsValid()) return nullptr;
  return GameDirector::Instance().SpawnManager().GetDebuffFxSprite(Ability, lifeValue);
}

std::string DebuffDefinition::ToString() const {
  return fmt::format("{}_{}_{}_{}", Id, FlagNames(Ability), LifeValue, CountDownValue);
}

}  // namespace Core::inline GameTypes
