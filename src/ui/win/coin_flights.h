// The coins that one screen has in the air, so that it can stop its own and no others.
#pragma once

#include <functional>
#include <vector>

#include "core/effects/collect_item_fx.h"

namespace Core {

// The pool of flying effects.
inline constexpr const char* CollectFxName = "CollectFx";

class CoinFlights : public Object {
 public:
  // Flies a coin, with its sound.
  CollectItemFx& Launch(Vec2 from, float scale, Vec2 to, std::function<void()> onLanding);
  // Those that are stopped never land.
  void StopAll();

 private:
  // The flights and not the effects, which the pool hands to someone else once a flight is over.
  std::vector<Tween> _flights;
};

}  // namespace Core
