/*
 * Describes two effects as particle emitters added to a given node: a continuous trail for things
 * in flight, and a single blast made of five bursts. Each emitter gets its whole style when it is
 * added and its drawing order right after. The layers of the blast share one order and differ in
 * lifetime, speed and growth.
 */
#include "scene/board/board_effects.h"

#include "core/pooling/object_to_pool.h"
#include "engine/anim/particles.h"
#include "scene/draw_order.h"
#include "scene/hud/hud_layout.h"

namespace scene {

ParticleEmitter& AddFlightTrail(Node& root, int order) {
  auto& trail =
      root.Add<ParticleEmitter>(ParticleStyle{.Sprites = {&EffectSprite("spark"), &EffectSprite("bubble")},
                                              .Colors = {kit::Foam, kit::Shallow, kit::Gold},
                                              .PerSecond = 45,
                                              .Area = Vec2{0.2f},
                                              .Life = {0.25f, 0.45f},
                                              .Size = {0.1f, 0.22f},
                                              .Spin = {-180, 180},
                                              .EndScale = 0.2f,
                                              .LeavesTrail = true});
  // Only a starting value: BuildFlight keeps the returned reference and copies its model's order
  // into it.
  trail.SortingOrder = order;
  return trail;
}

void BuildPufferBlast(Node& root) {
  root.Add<Core::ObjectToPool>();
  // One emitter for each layer, since a style holds a single lifetime range, size range and growth
  // for its particles.
  const auto emit = [&root](ParticleStyle style) {
    root.Add<ParticleEmitter>(std::move(style)).SortingOrder = DrawOrder::BoardEffect;
  };
  // A flash, then two shock waves that reach the neighbouring cells, which is as far as the blast clears.
  emit({.Sprites = {&EffectSprite("glow")},
        .Colors = {kit::Gold},
        .Burst = 1,
        .Life = {0.35f, 0.35f},
        .Size = {1.2f, 1.2f},
        .EndScale = 2.4f,
        .FadeOut = 0.9f});
  emit({.Sprites = {&EffectSprite("ring")},
        .Colors = {kit::White},
        .Burst = 1,
        .Life = {0.4f, 0.4f},
        .Size = {0.5f, 0.5f},
        .EndScale = 5.5f,
        .FadeOut = 0.7f});
  // Starts smaller than the white ring and lives 0.55 against 0.4, so that it is still seen when
  // the first has gone.
  emit({.Sprites = {&EffectSprite("ring")},
        .Colors = {kit::Shallow},
        .Burst = 1,
        .Life = {0.55f, 0.55f},
        .Size = {0.3f, 0.3f},
        .EndScale = 6.5f,
        .FadeIn = 0.2f,
        .FadeOut = 0.6f});
  // Spines and spray.
  emit({.Sprites = {&EffectSprite("spark")},
        .Colors = {kit::Gold, kit::Coral, kit::White},
        .Burst = 16,
        .Life = {0.35f, 0.6f},
        .Speed = {3.5f, 6},
        .Size = {0.22f, 0.42f},
        .Spin = {-360, 360},
        .EndScale = 0.2f,
        .Drag = 0.95f});
  // The only layer with gravity, and the longest-lived: at up to 0.9 it outlasts the rest, so it
  // sets how long the whole blast is on show.
  emit({.Sprites = {&EffectSprite("droplet"), &EffectSprite("bubble")},
        .Colors = {kit::Foam, kit::Shallow, kit::White},
        .Burst = 26,
        .Life = {0.5f, 0.9f},
        .Speed = {2, 5},
        .Size = {0.14f, 0.34f},
        .Spin = {-120, 120},
        .EndScale = 0.4f,
        .Gravity = {0, -5},
        .Drag = 0.9f});
}

}  // namespace scene
