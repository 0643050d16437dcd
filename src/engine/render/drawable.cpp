/*
 * Builds tweens that both write Tint's alpha, so a fade and a tint running together on one
 * component overwrite each other there.
 */
#include "engine/render/drawable.h"

#include <glm/common.hpp>

namespace engine {

Tween Drawable::FadeTo(float alpha, float seconds) {
  return Tweens::Number(
      *this, [this] { return Tint.A; }, [this](float value) { Tint.A = value; }, alpha, seconds);
}

Tween Drawable::TintTo(Color tint, float seconds) {
  // Both callbacks hold this colour: one stores the current Tint in it and the other mixes from
  // it.
  const auto from = std::make_shared<Color>();
  const auto apply = [this, from, tint](float t) {
    Tint = {glm::mix(from->R, tint.R, t), glm::mix(from->G, tint.G, t), glm::mix(from->B, tint.B, t),
            glm::mix(from->A, tint.A, t)};
  };
  return Tweens::Progress(*this, seconds, apply, [this, from] { *from = Tint; });
}

}  // namespace engine
