#include "board/cell_object.h"

namespace Core {

void CellObject::Initialize(Vec2 pos, const Sprite* sprite, Vec2 scale, int row, int col,
                            const CellDefinition& cellDef) {
  Node().SetActive(true);
  Node().SetWorldPosition(pos).SetScale(scale);
  _cell = {row, col};
  _definition = cellDef;
  if (!_background) _background = Node().FindBelow<SpriteView>();
  if (!_background) return;
  _background->Sprite = sprite;
  // A hole keeps its tile, so that the cell still has a place, but shows none.
  _background->SetEnabled(_definition.CellType != Core::CellType::Invisible);
}

}  // namespace Core
