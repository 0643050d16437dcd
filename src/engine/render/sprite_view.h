// A sprite in world units, centred on its node.
#pragma once

#include "engine/render/atlas.h"
#include "engine/render/drawable.h"

namespace engine {

class SpriteView : public Drawable {
 public:
  explicit SpriteView(const engine::Sprite* sprite = nullptr, std::optional<int> order = {})
      : Sprite(sprite) {
    SortingOrder = order;
  }

  const engine::Sprite* Sprite;

  void Draw(Painter& painter) const override;
};

}  // namespace engine
