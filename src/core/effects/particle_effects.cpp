/*
 * Sets up emitters for pooled effects, which may be initialised again on each use, and hides
 * particles that reach their target.
 */
#include "core/effects/particle_effects.h"

#include <glm/geometric.hpp>

#include "core/game_director.h"

namespace Core {
namespace {

constexpr float ArrivalDistance = 0.01f;

}  // namespace

void GoalParticle::Init(const Sprite* sp) {
  std::vector<const Sprite*>& sprites = _particle->Style.Sprites;
  // An emitter without sprites gets one slot, since front() needs an element; further sprites stay
  // as they are.
  if (sprites.empty()) sprites.resize(1);
  sprites.front() = sp;
}

SpawnManager& GoalParticle::SpawnManager() { return GameDirector::Instance().SpawnManager(); }

void ParticleForceFieldFx::Init(Handle<ForceField> forceField) {
  // Without this test, a reused effect given the same field would list it twice.
  if (forceField == _forceField) return;
  _particle->ForceFields.push_back(forceField);
  _forceField = std::move(forceField);
}

void CoinParticle::Init(std::function<void()> callback, Handle<engine::Node> collider) {
  _callback = std::move(callback);
  _ps = Node().Get<ParticleEmitter>();
  _ps->Trigger = std::move(collider);
  // Drops the subscription of an earlier Init, which would otherwise make one trigger call the
  // handler twice.
  _ps->TriggerEntered.Remove(this);
  _ps->TriggerEntered.Add([this](int entered) { OnParticleTrigger(entered); }, this);
}

void CoinParticle::OnParticleTrigger(int entered) {
  if (entered == 0) return;
  // The callback is kept after it runs, and OnDisable runs it too, so it must bear repeated calls.
  if (_callback) _callback();
  SelfDespawn();
}

void CoinParticle::OnDisable() {
  if (_callback) _callback();
}

void ParticleHelper::OnLateFrame() {
  if (!_ps || !DesotreyNearTarget) return;
  for (Particle& particle : _ps->Particles)
    if (glm::distance(_ps->WorldPositionOf(particle), _target) < ArrivalDistance) particle.Size = 0;
}

}  // namespace Core
