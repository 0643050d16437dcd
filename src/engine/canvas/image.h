// A sprite, or a plain colour, that fills its node's box.
#pragma once

#include "engine/render/atlas.h"
#include "engine/render/drawable.h"

namespace engine {

// A sprite with borders is nine-sliced; the borders shrink where the box is too small for them.
class Image : public Drawable {
 public:
  enum class Fit { Stretch, Contain, Cover };

  explicit Image(const engine::Sprite* sprite = nullptr, Fit fit = Fit::Stretch)
      : Sprite(sprite), Fitting(fit) {}

  // Without one, nothing is drawn unless the image is solid.
  const engine::Sprite* Sprite;
  Fit Fitting;
  // Draws the tint as a plain rectangle while there is no sprite.
  bool IsSolid = false;
  // The part of the width that is shown, from the left. A sliced image keeps both its ends.
  float Fill = 1;

  Tween FillTo(float fill, float seconds);

  void Draw(Painter& painter) const override;
};

}  // namespace engine
