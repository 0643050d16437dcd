// The chequered tile under one cell.
#pragma once

#include "core/pooling/object_to_pool.h"
#include "data/definitions/level_definition.h"
#include "engine/render/sprite_view.h"

namespace Core {

// A tile can be initialized again for another level: place, sprite and definition are overwritten,
// while the background view is looked up once. Position and scale are read live from the node, not
// stored.
class CellObject : public ObjectToPool {
 public:
  void Initialize(Vec2 pos, const Sprite* sprite, Vec2 scale, int row, int col,
                  const CellDefinition& cellDef);

  Core::Cell Cell() const { return _cell; }
  Vec2 Position() const { return Node().WorldPosition(); }
  Vec2 Scale() const { return Node().Scale(); }
  Core::CellType CellType() const { return _definition.CellType; }

 private:
  Handle<SpriteView> _background;
  CellDefinition _definition;
  Core::Cell _cell;
};

}  // namespace Core
