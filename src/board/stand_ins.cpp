// Temporary: lets the game link until the board's own sources land. Each definition goes when its real one does.
#include "board/ability_handler.h"
#include "board/board_controller.h"
#include "board/combo_handler.h"
#include "board/purchase_manager.h"
#include "board/random_generator.h"
#include "board/star_reward_handler.h"
#include "input/core_input_handler.h"
#include "scene/board/board_scene.h"

namespace Core {

bool AbilityHandler::CanCast(Skill) const { return false; }
// Sets def to null even on failure, so a caller's pointer never keeps an old or unset value.
bool AbilityHandler::TryGetSkill(Skill, const SkillDefinition*& def) const {
  def = nullptr;
  return false;
}
const SkillDefinition* AbilityHandler::GetSkillById(int) const { return nullptr; }
// The count is written as well as the false result, so a caller that reads it regardless sees no
// free charges.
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

void BoardController::PlayGame() {}
// With zero moves left, IsOpenForSwipes is false and HandleMove returns before it queues anything,
// so no swipe enters the queue.
int BoardController::GetMoveLeft() const { return 0; }
// Each call builds new counters with maps of their own, so changes to one result don't show up in
// the next.
GameStats BoardController::Stats() { return GameStats{}; }
int BoardController::MaxBoardObjValue() { return 0; }
int BoardController::GetSpriteIndexByValue(int) { return 0; }
// MergeObject::UpdateModel assigns this null straight to the sprite, so pieces are drawn as
// nothing.
const Sprite* BoardController::GetMergeSpriteByValue(int) { return nullptr; }
// A null sprite skips the early return in UpdateBreakableModel, which then clears the obstacle's
// sprite and pops it on each call.
const Sprite* BoardController::GetObstacleSprite(const std::string&, int) { return nullptr; }
std::vector<Handle<BoardObject>> BoardController::GetOrderingBoardObjs() const { return {}; }
Vec2 BoardController::GetRandomCellPos() const { return Vec2{0}; }
void BoardController::Undo(BoardAction, const std::string&) {}
void BoardController::Swap(BoardAction, const std::string&) {}
void BoardController::Shuffle(BoardAction, const std::string&) {}
void BoardController::GainOne(BoardAction, const std::string&) {}
void BoardController::FiveMove(BoardAction, const std::string&) {}
void BoardController::AddCoin(BoardAction, const std::string&) {}

void ComboHandler::SetupComboPoint(float) {}
void ComboHandler::OnCreate() {}
void ComboHandler::OnDestroy() {}

// Grants the entry at once without charging coins or raising an event; the failure callback is
// left unnamed because it is not called.
void PurchaseManager::ProcessLevelPurchase(Callback onSuccess, Callback) {
  if (onSuccess) onSuccess();
}
// Any price counts as affordable, and the shop popup is not posted.
bool PurchaseManager::IsSufficientCoin(int) { return true; }
// Adds neither the event handler nor the reducers, which is why the level purchase above has to
// run its callback directly.
void PurchaseManager::OnCreate() {}
void PurchaseManager::OnDestroy() {}

int StarRewardHandler::GetTotalStar() { return 0; }
void StarRewardHandler::SetCountMoveLeft(int) {}
void StarRewardHandler::OnCreate() {}
void StarRewardHandler::OnDestroy() {}

Vec2 CoreInputHandler::LastTouchPoint() { return Vec2{0}; }
void CoreInputHandler::DisableSwipVertical() {}
void CoreInputHandler::EnableSwipVertical() {}
void CoreInputHandler::DisableSwipeHorizon() {}
void CoreInputHandler::EnableSwipeHorizon() {}

std::vector<int> RandomGenerator::ChooseUniqueSetWithProbs(int, const std::map<int, float>&) { return {}; }

}  // namespace Core

namespace scene {
// Returns the template names only; nothing is built or registered here.
std::vector<std::string> RegisterBoardTemplates() {
  return {"MergeObject", "InVisibleCellObject", "Rock", "GateHorizon", "GateVertical", "CellObject", "EnviromentObject", "PufferBlast"};
}
void BuildBoard(engine::Node&, Core::GameDirector&) {}
}  // namespace scene
