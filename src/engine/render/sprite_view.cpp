/*
 * Draws the sprite centred on its node's origin, reaching half its size to each side.
 */
#include "engine/render/sprite_view.h"

#include "engine/render/painter.h"

namespace engine {

void SpriteView::Draw(Painter& painter) const {
  if (!Sprite) return;
  const Vec2 half = Sprite->Size / (2 * engine::Sprite::UnitsPerWorldUnit);
  painter.DrawSprite(*Sprite, {-half, half});
}

}  // namespace engine
