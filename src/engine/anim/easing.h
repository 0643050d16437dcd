// The curves along which tweens run.
#pragma once

namespace engine {

// clang-format off
enum class Easing {
  Unset, Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InFlash, OutFlash,
};
// clang-format on

// The progress at time `t`, both 0 to 1. Unset is the default curve, OutQuad.
float Ease(Easing easing, float t);

}  // namespace engine
