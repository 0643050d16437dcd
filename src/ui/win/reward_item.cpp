/*
 * Shows a coin amount and finishes it with an effect: PlayAnim scales the node in two phases, and
 * on completion SpawnCoinFx puts a pooled burst at its position.
 */
#include "ui/win/reward_item.h"

#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "core/util/string_util.h"

namespace Core {

void RewardItem::Init(int amount) { _amount->SetText(StringUtil::FormatNumber(amount)); }

void RewardItem::PlayAnim() {
  const float time = GameController::UIAnimSpeed();
  Node().SetActive(true);
  Sequence(*this)
      .Then(Node().ScaleTo(1.2f, time).Ease(Easing::InQuad).Loops(2))
      .Then(Node().ScaleTo(1.1f, time * 0.5f).Ease(Easing::OutQuad).Delay(1).Loops(2))
      .OnComplete([this] { SpawnCoinFx(); });
}

void RewardItem::SpawnCoinFx() {
  // Without a valid director there is no pool to ask, but the item is hidden all the same.
  if (GameDirector::IsValid()) {
    ObjectToPool& burst = GameDirector::Instance().SpawnManager().GetPoolObject(CoinParticleName);
    burst.Node().SetWorldPosition(Node().WorldPosition()).SetScale(1);
  }
  Node().SetActive(false);
}

}  // namespace Core
