// A shower of small sprites that are born, fly and fade.
#pragma once

#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/drawable.h"
#include "engine/scene/signal.h"

namespace engine {

// Lengths are in the emitter node's own units, angles in degrees. A particle draws from each interval.
struct ParticleStyle {
  struct Interval {
    float Low, High;
  };

  std::vector<const Sprite*> Sprites;
  std::vector<Color> Colors{Color{}};
  // Emitted at once when the emitter starts.
  int Burst = 0;
  float PerSecond = 0;
  // How long it emits; without end when 0.
  float Duration = 0;
  // When above 0, it starts over after this many seconds.
  float RepeatAfter = 0;
  // The size of the box in which particles are born.
  Vec2 Area{0};
  Interval Life{1, 1};
  Interval Speed{0, 0};
  Interval Direction{0, 360};
  Interval Size{1, 1};
  Interval Spin{0, 0};
  // The size at the end of a life, as a factor.
  float EndScale = 1;
  // The parts of a life spent fading in and out.
  float FadeIn = 0;
  float FadeOut = 0.3f;
  Vec2 Gravity{0};
  // The share of its speed that a particle loses in a second, compounded.
  float Drag = 0;
  // Particles stay behind when the node moves, which makes a trail.
  bool LeavesTrail = false;
};

struct Particle {
  // In the emitter's space, or in the world's for a trail.
  Vec2 Position{0};
  Vec2 Velocity{0};
  float Size = 1;
  float Rotation = 0;
  float Spin = 0;
  float Age = 0;
  float Life = 1;
  Color Tint;
  const engine::Sprite* Sprite = nullptr;
  bool IsInTrigger = false;
};

// Pulls the particles of the emitters that list it toward its node.
class ForceField : public Component {
 public:
  float Strength = 0;
};

// Starts afresh whenever it is enabled, and emits from the following frame hook on, so that whoever took it
// from a pool can place it first.
class ParticleEmitter : public Drawable {
 public:
  explicit ParticleEmitter(ParticleStyle style = {}) : Style(std::move(style)) {}

  ParticleStyle Style;
  std::vector<Particle> Particles;
  std::vector<Handle<ForceField>> ForceFields;
  // When set, TriggerEntered reports how many particles entered that node's box in a frame.
  Handle<engine::Node> Trigger;
  Signal<int> TriggerEntered;

  void Restart();
  Vec2 WorldPositionOf(const Particle& particle) const;

  void Draw(Painter& painter) const override;

 protected:
  void OnEnable() override { Restart(); }
  void OnFrame() override;

 private:
  void Advance(float seconds);
  void EmitDue(float seconds);
  void Emit();
  void ReportTrigger();

  float _elapsed = 0;
  // The fraction of a particle that earlier frames left over.
  float _owed = 0;
  bool _isBurstDue = true;
};

}  // namespace engine
