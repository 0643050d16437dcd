// The overlay that shows a piece's debuff and how worn it is.
#pragma once

#include "core/pooling/object_to_pool.h"
#include "data/definitions/debuff_definition.h"
#include "engine/render/sprite_view.h"

namespace Core {

class CellFx : public ObjectToPool {
 public:
  // Set by the scene.
  Handle<SpriteView> _sp;

  CellAbility Ability = CellAbility::None;

  void Init(const DebuffDefinition& def, int lifeValue) {
    Ability = def.Ability;
    _sp->Sprite = def.GetSpriteByLifeValue(lifeValue);
  }
};

}  // namespace Core
