// One kind of debuff that a board object can carry. Kind 0 stands for none.
#pragma once

#include <string>

#include "data/definitions/collectable_obj.h"
#include "data/definitions/content_enums.h"

namespace Core::inline GameTypes {

struct DebuffDefinition final : ICollectableObj {
  DebuffDefinition() = default;
  DebuffDefinition(int id, CellAbility ability, int lifeValue, DebuffAtts attributes, int countDown)
      : Id(id), Ability(ability), Attributes(attributes), LifeValue(lifeValue), CountDownValue(countDown) {}

  // Its position in the list of kinds.
  int Id = 0;
  // Selects its overlay sprites. Only a carrier that has this ability passes the debuff on.
  CellAbility Ability = CellAbility::None;
  DebuffAtts Attributes = DebuffAtts::None;
  int LifeValue = 0;
  int CountDownValue = 0;

  const Sprite* GetSprite() const override { return GetSpriteByLifeValue(LifeValue); }
  const Sprite* GetSpriteByLifeValue(int lifeValue) const;
  bool IsHaveAttribute(DebuffAtts attributes) const { return HasFlags(Attributes, attributes); }
  std::string ToString() const;
};

}  // namespace Core::inline GameTypes
