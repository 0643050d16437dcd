/*
 * Simulates and draws the particles of one emitter. Each frame first moves and ages the living
 * ones, then emits those that have fallen due, then counts arrivals in the trigger's box.
 * Positions and velocities are kept in the node's space, or in world space for a trail, and each
 * step that mixes the two converts between them. Style can change between frames, but LeavesTrail
 * decides how the stored positions are read, so changing it calls for a Restart.
 */
#include "engine/anim/particles.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <utility>

#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

float AnyIn(ParticleStyle::Interval interval) {
  return Random::Cosmetic().Between(interval.Low, interval.High);
}

template <class T>
T AnyOf(const std::vector<T>& choices) {
  // An empty list gives a default value; for sprites that is null, which Draw shows as a plain
  // square.
  return choices.empty() ? T{} : choices[Random::Cosmetic().Range(0, static_cast<int>(choices.size()))];
}

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// Leaves out the translation: a velocity turns and scales with the node but does not shift with
// it.
Vec2 ApplyToVector(const Transform& transform, Vec2 vector) {
  return transform.XAxis * vector.x + transform.YAxis * vector.y;
}

// The lower of the two ramps wins where they overlap. With a FadeOut of 0.3, progress 0.85 gives
// 0.15 / 0.3 = 0.5. A fade of 0 never reaches its division.
float OpacityAt(float progress, const ParticleStyle& style) {
  const float rising = progress < style.FadeIn ? progress / style.FadeIn : 1;
  const float falling = 1 - progress < style.FadeOut ? (1 - progress) / style.FadeOut : 1;
  return std::min(rising, falling);
}

}  // namespace

void ParticleEmitter::Restart() {
  Particles.clear();
  _elapsed = _owed = 0;
  _isBurstDue = true;
}

Vec2 ParticleEmitter::WorldPositionOf(const Particle& particle) const {
  return Style.LeavesTrail ? particle.Position : Node().WorldTransform().Apply(particle.Position);
}

void ParticleEmitter::OnFrame() {
  // Moving comes before emitting, so a new particle is first seen where it was born, at age 0.
  Advance(Clock::DeltaTime());
  EmitDue(Clock::DeltaTime());
  if (Trigger) ReportTrigger();
}

void ParticleEmitter::Advance(float seconds) {
  if (Particles.empty()) return;
  const Transform toWorld = Node().WorldTransform();
  const Transform toParticleSpace = Style.LeavesTrail ? toWorld : Transform{};
  const Vec2 gravity = ApplyToVector(toParticleSpace, Style.Gravity);
  // Raising to the power of the frame time makes drag independent of the frame rate: with Drag
  // 0.5, two half seconds keep 0.707 each, together 0.5. The limit at 0 keeps a negative base out
  // of pow.
  const float speedKept = std::pow(std::max(1 - Style.Drag, 0.f), seconds);

  for (const auto& field : ForceFields) {
    if (!field || !field->IsRunning()) continue;
    const Vec2 inWorld = field->Node().WorldPosition();
    const Vec2 center = Style.LeavesTrail ? inWorld : toWorld.Unapply(inWorld);
    // Strength is in the node's units, so for a trail it is scaled to world units by the length of
    // the x axis. The pull does not weaken with distance.
    const float pull = field->Strength * glm::length(toParticleSpace.XAxis) * seconds;
    for (Particle& particle : Particles) {
      const float distance = glm::distance(center, particle.Position);
      // At the very centre there is no direction to pull in, and the division would be by zero.
      if (distance > 0) particle.Velocity += (center - particle.Position) * (pull / distance);
    }
  }
  for (Particle& particle : Particles) {
    particle.Velocity = (particle.Velocity + gravity * seconds) * speedKept;
    particle.Position += particle.Velocity * seconds;
    particle.Rotation += particle.Spin * seconds;
    particle.Age += seconds;
  }
  std::erase_if(Particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

void ParticleEmitter::EmitDue(float seconds) {
  if (Style.RepeatAfter > 0 && _elapsed >= Style.RepeatAfter) {
    // Keeps the overshoot, so that the rhythm does not drift: 2.01 with a period of 2 goes on from
    // 0.01.
    _elapsed = std::fmod(_elapsed, Style.RepeatAfter);
    _isBurstDue = true;
  }
  if (std::exchange(_isBurstDue, false)) _owed += Style.Burst;
  // Counts just the part of this frame that lies within Duration: with 1 s in all and 0.98 gone, a
  // frame of 0.05 adds 0.02 s. At 30 per second and 60 frames per second, half a particle is owed
  // per frame, so one appears every other frame.
  _owed +=
      Style.PerSecond * (Style.Duration > 0 ? std::clamp(Style.Duration - _elapsed, 0.f, seconds) : seconds);
  _elapsed += seconds;
  for (; _owed >= 1; --_owed) Emit();
}

void ParticleEmitter::Emit() {
  const Vec2 half = Style.Area / 2.f;
  Particle particle;
  particle.Position = {AnyIn({-half.x, half.x}), AnyIn({-half.y, half.y})};
  particle.Velocity = Heading(AnyIn(Style.Direction));
  particle.Velocity *= AnyIn(Style.Speed);
  particle.Size = AnyIn(Style.Size);
  particle.Spin = AnyIn(Style.Spin);
  // Only what spins starts at an angle: a bubble keeps its highlight on top.
  if (particle.Spin != 0) particle.Rotation = AnyIn({0, 360});
  particle.Life = AnyIn(Style.Life);
  particle.Tint = AnyOf(Style.Colors);
  particle.Sprite = AnyOf(Style.Sprites);
  // A trail's particle is moved to world space once, at birth; later movement of the node no
  // longer carries it along.
  if (Style.LeavesTrail) {
    const Transform toWorld = Node().WorldTransform();
    particle.Position = toWorld.Apply(particle.Position);
    particle.Velocity = ApplyToVector(toWorld, particle.Velocity);
  }
  Particles.push_back(particle);
}

void ParticleEmitter::ReportTrigger() {
  const Transform triggerToWorld = Trigger->WorldTransform();
  const Rect box = Trigger->Box();
  int entered = 0;
  for (Particle& particle : Particles) {
    const bool wasInside = particle.IsInTrigger;
    // Tested in the trigger's own space, so the box may be turned or scaled. A particle born
    // inside counts as entering, and so does one that left and returns.
    particle.IsInTrigger = box.Contains(triggerToWorld.Unapply(WorldPositionOf(particle)));
    entered += particle.IsInTrigger && !wasInside;
  }
  // Sent after the loop, so a listener may change Particles.
  if (entered > 0) TriggerEntered(entered);
}

void ParticleEmitter::Draw(Painter& painter) const {
  const Painter::Brush base = painter.CurrentBrush();
  const Transform toWorld = Node().WorldTransform();
  for (const Particle& particle : Particles) {
    // A life of 0 can reach this point, since emission follows the sweep in Advance; it would
    // divide by zero below.
    if (particle.Age >= particle.Life) continue;
    const float progress = particle.Age / particle.Life;
    const Vec2 across = Heading(particle.Rotation) * particle.Size * std::lerp(1.f, Style.EndScale, progress);
    // The brush maps from the node's space, so a trail's position is taken back there. Its size
    // and rotation stay relative to the node.
    const Vec2 position = Style.LeavesTrail ? toWorld.Unapply(particle.Position) : particle.Position;

    Painter::Brush brush = base;
    brush.ToScreen = base.ToScreen * Transform{across, {-across.y, across.x}, position};
    brush.Tint = {base.Tint.R * particle.Tint.R, base.Tint.G * particle.Tint.G, base.Tint.B * particle.Tint.B,
                  base.Tint.A * particle.Tint.A * OpacityAt(progress, Style)};
    painter.SetBrush(brush);
    if (const Sprite* sprite = particle.Sprite) {
      // Scales the longer side to 1, so a 200 by 100 sprite gets half extents of 0.5 and 0.25, and
      // Size is the length of the longer side.
      const Vec2 half = sprite->Size / (2 * std::max(sprite->Size.x, sprite->Size.y));
      painter.DrawSprite(*sprite, {-half, half});
    } else {
      painter.DrawSolid({Vec2{-0.5f}, Vec2{0.5f}});
    }
  }
}

}  // namespace engine
