// The board's effects: what flies, bursts and sparkles over the pieces.
#pragma once

#include "engine/anim/particles.h"

namespace scene {

inline constexpr const char* SelectionMarkerName = "SelectedCellFx";

// Sparks left behind by a flight, drawn at `order`.
engine::ParticleEmitter& AddFlightTrail(engine::Node& root, int order);
// A pufferfish goes off: a ring of water, spines and bubbles.
void BuildPufferBlast(engine::Node& root);

}  // namespace scene
