// Temporary: lets the game link until the board's own sources land. Each definition goes when its real one
// does.
#include "board/ability_handler.h"
#include "board/combo_handler.h"
#include "board/purchase_manager.h"
#include "board/star_reward_handler.h"
#include "input/core_input_handler.h"

namespace Core {

bool AbilityHandler::CanCast(Skill) const { return false; }
// The pointer is set to null before the refusal, so a caller that overlooks the result does not go
// on with an indeterminate value.
bool AbilityHandler::TryGetSkill(Skill, const SkillDefinition*& def) const {
  def = nullptr;
  return false;
}
const SkillDefinition* AbilityHandler::GetSkillById(int) const { return nullptr; }
// The count is written even though the answer is no, so code that reads it regardless finds 0 free
// uses.
bool AbilityHandler::TryToGetFreeSkill(Skill, int& count) const {
  count = 0;
  return false;
}
bool AbilityHandler::TryToGetFreeSkillById(int, int& amount) const {
  amount = 0;
  return false;
}
void AbilityHandler::OnCreate() {}
void AbilityHandler::OnDestroy() {}

void ComboHandler::SetupComboPoint(float) {}
void ComboHandler::OnCreate() {}
void ComboHandler::OnDestroy() {}

// Success is reported inside the call itself, before it returns, and no coins are touched. An
// empty success callback is skipped, and the failure callback never runs.
void PurchaseManager::ProcessLevelPurchase(Callback onSuccess, Callback) {
  if (onSuccess) onSuccess();
}
// Every amount is affordable, in keeping with ProcessLevelPurchase, which has no failing path.
bool PurchaseManager::IsSufficientCoin(int) { return true; }
void PurchaseManager::OnCreate() {}
void PurchaseManager::OnDestroy() {}

int StarRewardHandler::GetTotalStar() { return 0; }
void StarRewardHandler::SetCountMoveLeft(int) {}
void StarRewardHandler::OnCreate() {}
void StarRewardHandler::OnDestroy() {}

// Both coordinates are 0, which a caller cannot tell from a touch at that point.
Vec2 CoreInputHandler::LastTouchPoint() { return Vec2{0}; }
void CoreInputHandler::DisableSwipVertical() {}
void CoreInputHandler::EnableSwipVertical() {}
void CoreInputHandler::DisableSwipeHorizon() {}
void CoreInputHandler::EnableSwipeHorizon() {}

}  // namespace Core
