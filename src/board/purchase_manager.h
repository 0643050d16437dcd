// Spends the player's coins: on the entry to a level, and on skills.
#pragma once

#include <map>

#include "board/purchase_action_event.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace Core {

class PurchaseManager : public Component {
 public:
  using Callback = PurchaseActionEvent::Callback;

  // One of the callbacks has run by the time these return. Either may be null.
  static void ProcessLevelPurchase(Callback onSuccess, Callback onFail = nullptr);
  static void ProcessSkillPurchase(int skillId, int buyCount, Callback onSuccess, Callback onFail = nullptr);
  // Opens the shop when the player has less.
  static bool IsSufficientCoin(int coin);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Dispatch(const PurchaseActionEvent& event);
  void PurchaseVirtualItem(const PurchaseActionEvent& request) const;

  // From an item's id to its price.
  std::map<std::string, int> _virtualItems;
  Signal<const PurchaseActionEvent&> DispatchReducer;
};

}  // namespace Core
