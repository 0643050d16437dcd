/*
 * Turns linear progress into eased progress by arithmetic on the enumerator. Only the inward
 * shapes are written out; the outward and in-out forms are mirrored from them. Family must
 * therefore list its members in the order of Easing's groups of three.
 */
#include "engine/anim/easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The curves come in families of in, out and in-out, which all derive from the first.
enum Family { Sine, Quad, Cubic, Quart, Quint, Back, Bounce, Flash };

float BounceOut(float t) {
  constexpr float Steepness = 7.5625f, Span = 2.75f;
  // Steepness is Span squared, so neighbouring arcs meet at height 1: at t = 2 / Span the second
  // gives 0.25 + 0.75.
  const auto arc = [t](float centre, float depth) {
    return Steepness * (t - centre / Span) * (t - centre / Span) + 1 - depth;
  };
  if (t < 1 / Span) return arc(0, 1);
  if (t < 2 / Span) return arc(1.5f, 0.25f);
  if (t < 2.5f / Span) return arc(2.25f, 0.0625f);
  return arc(2.625f, 0.015625f);
}

float EaseIn(int family, float t) {
  constexpr float Overshoot = 1.70158f;
  switch (family) {
    case Sine: return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
    case Cubic: return t * t * t;
    case Quart: return t * t * t * t;
    case Quint: return t * t * t * t * t;
    // Runs below 0 before it rises: t = 0.5 gives about -0.088.
    case Back: return t * t * ((Overshoot + 1) * t - Overshoot);
    case Bounce: return 1 - BounceOut(1 - t);
    default: return t * t;  // A single flash is a quadratic ramp.
  }
}

}  // namespace

float Ease(Easing easing, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (easing == Easing::Linear) return t;
  if (easing == Easing::Unset) easing = Easing::OutQuad;

  // OutQuad has index 4, hence family 1, Quad, and remainder 1, the mirrored form.
  const int index = static_cast<int>(easing) - static_cast<int>(Easing::InSine);
  const int family = index / 3;
  switch (index % 3) {
    case 0: return EaseIn(family, t);
    case 1: return 1 - EaseIn(family, 1 - t);
    default: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
  }
}

}  // namespace engine
