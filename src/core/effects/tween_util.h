// Ready-made tweens. Each answers an empty tween, and starts none, when its target already has a live one.
#pragma once

#include "core/prelude.h"
#include "engine/canvas/group.h"
#include "engine/render/sprite_view.h"

namespace Core::TweenUtil {

// Switches the sprite's node on, and fades it down again and again.
Tween Obj2DFlashing(SpriteView& sp);
// Two quick squeezes, which leave the node at scale 0.9.
Tween SelectedCellAnim(Node& t);
// Switches the group's node on, and fades it to full and back without end.
Tween UIGlowing(Group& c);

}  // namespace Core::TweenUtil
