/*
 * Launches pooled coin effects and keeps their tweens, finished ones included, until StopAll
 * empties the list.
 */
#include "ui/win/coin_flights.h"

#include "audio/sound_names.h"
#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"

namespace Core {

CollectItemFx& CoinFlights::Launch(Vec2 from, float scale, Vec2 to, std::function<void()> onLanding) {
  auto& coin = GameDirector::Instance().SpawnManager().GetPoolObject<CollectItemFx>(CollectFxName);
  Post(SoundAction::Play, {Query::Pair("sound", SoundName::CoinEarn)});
  const auto land = [self = Handle(this), onLanding = std::move(onLanding)] {
    // The callback may refer to the screen that owns this object, so it runs only while the object
    // exists. An empty callback is skipped.
    if (self && onLanding) onLanding();
  };
  const Sprite* sprite = SpawnManager::GetSpriteFromDataAtlas("DataAtlas_1", "coin in reward bar");
  _flights.push_back(coin.Play(sprite, from, Vec2{scale}, to, land));
  return coin;
}

void CoinFlights::StopAll() {
  // A paused flight returns its effect to the pool.
  for (const Tween& flight : std::exchange(_flights, {})) flight.Pause();
}

}  // namespace Core
