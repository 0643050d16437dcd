// The pooled effects that are built on a particle emitter, and a helper for emitters that aim at a point.
#pragma once

#include "core/pooling/object_to_pool.h"
#include "data/definitions/content_enums.h"
#include "engine/anim/particles.h"

namespace Core {

class SpawnManager;

class CoinMoveEF : public ObjectToPool {};

class GoalParticle : public ObjectToPool {
 public:
  // Set by the scene.
  Handle<ParticleEmitter> _particle;

  CellAbility Ability = CellAbility::None;

  void Init(const Sprite* sp);
  void UpdateSprite(CellAbility /*ability*/, int /*lifeValue*/) {}
  static Core::SpawnManager& SpawnManager();
};

class ParticleForceFieldFx : public ObjectToPool {
 public:
  // Set by the scene.
  Handle<ParticleEmitter> _particle;

  // Adds to the fields that pull the particles; earlier ones stay.
  void Init(Handle<ForceField> forceField);

 private:
  Handle<ForceField> _forceField;
};

class CoinParticle : public ObjectToPool {
 public:
  // The effect returns to its pool when a particle enters the box of `collider`. The callback runs then, and
  // whenever the effect is switched off.
  void Init(std::function<void()> callback, Handle<engine::Node> collider);

 protected:
  void OnDisable() override;

 private:
  void OnParticleTrigger(int entered);

  std::function<void()> _callback;
  Handle<ParticleEmitter> _ps;
};

// Hides the particles of its node's emitter that have reached a point in the world.
class ParticleHelper : public Component {
 public:
  // Set by the scene.
  bool DesotreyNearTarget = false;

  void Init(Vec2 target) { _target = target; }

 protected:
  void OnFirstFrame() override { _ps = Node().Find<ParticleEmitter>(); }
  void OnLateFrame() override;

 private:
  Vec2 _target{0};
  Handle<ParticleEmitter> _ps;
};

}  // namespace Core
