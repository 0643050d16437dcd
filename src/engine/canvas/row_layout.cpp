/*
 * Lines children up in two passes: the first adds up the row's width, the second places each
 * child.
 */
#include "engine/canvas/row_layout.h"

namespace engine {

void RowLayout::Arrange() {
  // The gap starts at 0, so three children of 10 with a spacing of 2 make 34, not 36.
  float width = 0, gap = 0;
  for (const engine::Node* child : Node().Children()) {
    if (!child->IsActive()) continue;
    width += gap + child->Size().x;
    gap = Spacing;
  }
  // Must come before the box is read below, so that the row is placed in the new width.
  if (FitsWidth) Node().SetSize({width, Node().Size().y});

  const Rect box = Node().Box();
  float left = box.Min.x + (box.Size().x - width) * Alignment.x;
  for (engine::Node* child : Node().Children()) {
    if (!child->IsActive()) continue;
    const Vec2 size = child->Size();
    const Vec2 corner{left, box.Min.y + (box.Size().y - size.y) * Alignment.y};
    child->SetLocalPosition(corner + size * child->Pivot());
    left += size.x + Spacing;
  }
}

}  // namespace engine
