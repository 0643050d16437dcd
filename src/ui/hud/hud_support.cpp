/*
 * Sends a pooled sprite flying from the last touch to a destination, and hands the caller's
 * arrival callback on to the flight.
 */
#include "ui/hud/hud_support.h"

#include "core/effects/collect_item_fx.h"
#include "engine/render/camera.h"
#include "input/core_input_handler.h"
#include "ui/win/coin_flights.h"

namespace Core::hud {

void FlyFromTouch(const Sprite* sprite, Vec2 destination, std::function<void()> onArrival) {
  // The touch comes in screen coordinates, while the flight needs a world position.
  const Vec2 start = Game().UICamera()->ScreenToWorld(CoreInputHandler::LastTouchPoint());
  auto& flight = Pools().GetPoolObject<CollectItemFx>(CollectFxName);
  flight.Play(sprite, start, Vec2{0}, destination, std::move(onArrival), 0);
}

}  // namespace Core::hud
