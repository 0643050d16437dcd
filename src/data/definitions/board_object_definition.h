// One kind of board object: a merge piece, an obstacle or the empty object.
#pragma once

#include <string>
#include <vector>

#include "data/definitions/cell_size.h"
#include "data/definitions/collectable_obj.h"
#include "data/definitions/content_enums.h"

namespace Core::inline GameTypes {

struct BoardObjectDefinition final : ICollectableObj {
  BoardObjectDefinition() = default;
  BoardObjectDefinition(int id, int value, CellSize size, std::string name, std::string prefabName,
                        std::string selfDestroyFx, std::string spriteName,
                        std::vector<CellAbility> abilities);

  // Its position in the list of kinds.
  int Id = 0;
  // A piece's number. For an obstacle, the number that selects its sprite.
  int Value = 0;
  CellSize Size = CellSize::One;
  std::string Name;
  // The templates of its view, and of the effect shown when it destroys itself.
  std::string PrefabName;
  std::string SelfDestroyFx;
  // The base name of its obstacle sprites.
  std::string SpriteName;
  std::vector<CellAbility> Abilities;

  // All abilities as one set; None when there are none.
  CellAbility GetAbilitiesInBit() const;
  const Sprite* GetSprite() const override;

  BoardObjectDefinition Clone() const { return *this; }
  bool operator==(const BoardObjectDefinition& other) const { return Id == other.Id; }
  int GetHashCode() const { return Id; }
  std::string ToString() const;
};

}  // namespace Core::inline GameTypes
