// An amount of coins on the win screen.
#pragma once

#include "core/pooling/object_to_pool.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"

namespace Core {

class RewardItem : public UIObjectToPool {
 public:
  static constexpr const char* CoinParticleName = "CoinParticle";

  // Set by the scene.
  Handle<Label> _amount;
  Handle<Image> _rewardIcon;

  void Init(int amount);
  // Throbs twice, and then bursts.
  void PlayAnim();
  // Leaves a burst of coins in the item's place.
  void SpawnCoinFx();
};

}  // namespace Core
