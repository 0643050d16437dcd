/*
 * Describes a kind of board object and works out its abilities and sprite. The list of abilities
 * is folded into one set of flags, and that set decides where the sprite comes from.
 */
#include "data/definitions/board_object_definition.h"

#include "board/board_controller.h"

namespace Core::inline GameTypes {

BoardObjectDefinition::BoardObjectDefinition(int id, int value, CellSize size, std::string name,
                                             std::string prefabName, std::string selfDestroyFx,
                                             std::string spriteName, std::vector<CellAbility> abilities)
    : Id(id),
      Value(value),
      Size(size),
      Name(std::move(name)),
      PrefabName(std::move(prefabName)),
      SelfDestroyFx(std::move(selfDestroyFx)),
      SpriteName(std::move(spriteName)),
      Abilities(std::move(abilities)) {}

CellAbility BoardObjectDefinition::GetAbilitiesInBit() const {
  if (Abilities.empty()) return CellAbility::None;
  // Starts from 0 and not from None, whose value is 1 and would add a stray bit: Merge and Movable
  // must give 10, not 11.
  CellAbility all{};
  for (const CellAbility ability : Abilities) all |= ability;
  return all;
}

const Sprite* BoardObjectDefinition::GetSprite() const {
  const CellAbility abilities = GetAbilitiesInBit();
  // Tested before Merge, so a kind with both abilities shows its obstacle sprite. A kind with
  // neither has no sprite.
  if (HasFlags(abilities, CellAbility::Breakable))
    return BoardController::GetObstacleSprite(SpriteName, Value);
  if (HasFlags(abilities, CellAbility::Merge)) return BoardController::GetMergeSpriteByValue(Value);
  return nullptr;
}

std::string BoardObjectDefinition::ToString() const { return "(" + Name + "_" + std::to_string(Id) + ")"; }

}  // namespace Core::inline GameTypes
