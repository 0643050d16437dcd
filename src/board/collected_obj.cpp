#include "board/collected_obj.h"

#include "board/board_controller.h"
#include "core/effects/collect_item_fx.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/logging/core_logger.h"
#include "core/pooling/spawn_manager.h"

namespace Core {
namespace {

constexpr const char* CollectFxName = "CollectFx";

// Stands in for a flight that cannot be shown, so that the goal is still reported after the same delay.
Routine CallAfter(float delay, std::function<void()> callback) {
  co_await Seconds(delay);
  callback();
}

}  // namespace

void CollectedObj::Collect(Vec2 pos, Vec2 scale, float delay, std::function<void()> callback) const {
  GameDirector& director = GameDirector::Instance();
  const Sprite* icon = GoalDef.GetSprite();
  const auto& positions = GameController::GoalsPositions();
  const auto destination = icon ? positions.find(icon->Name) : positions.end();

  CollectItemFx* flight = nullptr;
  if (destination != positions.end()) {
    ObjectToPool& pooled = director.SpawnManager().GetPoolObject(CollectFxName);
    flight = pooled.Node().Find<CollectItemFx>();
    if (!flight) pooled.SelfDespawn();
  }
  if (!flight) {
    if (!icon)
      CoreLogger::LogWarning("The goal " + GoalDef.ToString() + " has no sprite to fly");
    else if (destination == positions.end())
      CoreLogger::LogWarning("The HUD shows no goal " + icon->Name);
    else
      CoreLogger::LogWarning("CollectFx was null after Spawn");
    // The win waits for a landing, so a goal that cannot fly lands all the same.
    director.BoardController().StartRoutine(CallAfter(delay, std::move(callback)));
    return;
  }
  flight->Play(icon, pos, scale, destination->second, std::move(callback), delay);
}

}  // namespace Core
