#include "scene/board/board_effects.h"

#include "core/pooling/object_to_pool.h"
#include "engine/anim/particles.h"
#include "scene/draw_order.h"
#include "scene/hud/hud_layout.h"

namespace scene {

void AddFlightTrail(Node& root, int order) {
  root.Add<ParticleEmitter>(ParticleStyle{.Sprites = {&EffectSprite("spark"), &EffectSprite("bubble")},
                                          .Colors = {kit::Foam, kit::Shallow, kit::Gold},
                                          .PerSecond = 45,
                                          .Area = Vec2{0.2f},
                                          .Life = {0.25f, 0.45f},
                                          .Size = {0.1f, 0.22f},
                                          .Spin = {-180, 180},
                                          .EndScale = 0.2f,
                                          .LeavesTrail = true})
      .SortingOrder = order;
}

void BuildPufferBlast(Node& root) {
  root.Add<Core::ObjectToPool>();
  const auto emit = [&root](ParticleStyle style) {
    root.Add<ParticleEmitter>(std::move(style)).SortingOrder = DrawOrder::BoardEffect;
  };
  // The shock wave reaches the neighbouring cells, which is as far as the blast clears.
  emit({.Sprites = {&EffectSprite("ring")},
        .Burst = 1,
        .Life = {0.45f, 0.45f},
        .Size = {0.6f, 0.6f},
        .EndScale = 4.5f,
        .FadeOut = 0.7f});
  emit({.Sprites = {&EffectSprite("glow")},
        .Colors = {kit::Gold},
        .Burst = 1,
        .Life = {0.3f, 0.3f},
        .Size = {1.6f, 1.6f},
        .EndScale = 1.6f,
        .FadeOut = 0.8f});
  emit({.Sprites = {&EffectSprite("droplet"), &EffectSprite("bubble")},
        .Colors = {kit::Foam, kit::Shallow, kit::White},
        .Burst = 22,
        .Life = {0.45f, 0.8f},
        .Speed = {2, 4.5f},
        .Size = {0.14f, 0.32f},
        .Spin = {-120, 120},
        .EndScale = 0.4f,
        .Gravity = {0, -4},
        .Drag = 0.9f});
  emit({.Sprites = {&EffectSprite("spark")},
        .Colors = {kit::Gold, kit::Coral},
        .Burst = 10,
        .Life = {0.3f, 0.5f},
        .Speed = {3, 5},
        .Size = {0.2f, 0.35f},
        .EndScale = 0.2f,
        .Drag = 0.95f});
}

}  // namespace scene
