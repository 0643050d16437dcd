// Lines the active children of its node up from left to right, each at its own size.
#pragma once

#include "engine/scene/node.h"

namespace engine {

// It arranges early and late in every frame.
class RowLayout : public Component {
 public:
  explicit RowLayout(float spacing = 0) : Spacing(spacing) {}

  float Spacing;
  // The point of the box that the row keeps to.
  Vec2 Alignment = Anchor::Center;
  // Makes the box as wide as the row, as the content of a scroll view needs.
  bool FitsWidth = false;

  void Arrange();

 protected:
  void OnFrame() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }
};

}  // namespace engine
