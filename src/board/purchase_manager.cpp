/*
 * Answers requests to spend coins by checking the balance, taking the price and running one of the
 * request's callbacks. The static Process methods pack their arguments into a query string and
 * raise an event, which Dispatch receives and passes to the reducers added in OnCreate. Each
 * reducer sees every request and ignores actions other than its own, so a new kind of purchase
 * needs both an action and a reducer. Prices come from the level and skill definitions or from the
 * item map, not from the request.
 */
#include "board/purchase_manager.h"

#include "core/game_director.h"
#include "core/logging/core_logger.h"
#include "data/game_data_manager.h"
#include "ui/view_type.h"

namespace Core {
namespace {

// The coins leave the record before the buyer hears of it.
void Pay(int price, std::string_view source, const PurchaseActionEvent::Callback& onSuccess) {
  Post(UserDataAction::ChangeCoin, {Query::Pair("coin", -price), Query::Pair("source", source)});
  if (onSuccess) onSuccess();
}

// Calls OnFailCallback unchecked, which relies on Dispatch having filled in an empty one. On a
// shortfall the shop popup is posted before the callback runs.
void PayIfSufficient(int price, std::string_view source, const PurchaseActionEvent& request) {
  if (PurchaseManager::IsSufficientCoin(price))
    Pay(price, source, request.OnSuccessCallback);
  else
    request.OnFailCallback();
}

void PurchaseLevel(const PurchaseActionEvent& request) {
  if (request.Action != PurchaseAction::Level) return;
  const int level = Query::GetInt("level", request.QueryStr);
  const auto def = GameDataManager::LoadLevelDefinition(level);
  if (!def) {
    CoreLogger::LogError("Cannot sell the entry to level " + std::to_string(level) +
                         ", which does not exist");
    request.OnFailCallback();
    return;
  }
  PayIfSufficient(def->Cost, "purchaseLevel", request);
}

void PurchaseSkill(const PurchaseActionEvent& request) {
  if (request.Action != PurchaseAction::Skill) return;
  const int id = Query::GetInt("id", request.QueryStr);
  const int buyCount = Query::GetInt("buyCount", request.QueryStr);
  const SkillDefinition* def = GameDataManager::GetSkillDefinitionById(id);
  if (!def) {
    CoreLogger::LogError("Cannot sell the skill " + std::to_string(id) + ", which does not exist");
    request.OnFailCallback();
    return;
  }
  // The price depends on buyCount as well as on the skill, so the caller has to pass the right
  // count to be charged the right amount.
  PayIfSufficient(def->GetCost(buyCount), "skillPurchase", request);
}

// Store items are paid through the platform, which this build has no payments of; the request goes
// unanswered.
void PurchaseStoreItem(const PurchaseActionEvent&) {}

}  // namespace

// Action is parsed from QueryStr, not from the parameter, which has been moved from by then. This
// holds because QueryStr is declared before Action, and members are initialised in the order of
// declaration.
PurchaseActionEvent::PurchaseActionEvent(std::string query, Callback onSuccessCallback,
                                         Callback onFailCallback)
    : QueryStr(std::move(query)),
      Action(Query::GetQueryTypeEnum<PurchaseAction>(QueryStr)),
      OnSuccessCallback(std::move(onSuccessCallback)),
      OnFailCallback(std::move(onFailCallback)) {}

void PurchaseManager::OnCreate() {
  GameDirector::Events().AddEventHandler<&PurchaseManager::Dispatch>(this);
  // Needs the lambda because the item prices live in this object; the other reducers are free
  // functions without state.
  DispatchReducer.Add([this](const PurchaseActionEvent& request) { PurchaseVirtualItem(request); });
  DispatchReducer.Add(PurchaseStoreItem);
  DispatchReducer.Add(PurchaseLevel);
  DispatchReducer.Add(PurchaseSkill);
}

void PurchaseManager::OnDestroy() {
  GameDirector::Events().RemoveEventHandler<&PurchaseManager::Dispatch>(this);
}

void PurchaseManager::ProcessLevelPurchase(Callback onSuccess, Callback onFail) {
  const int level = Require(GameDataManager::UserLocalData(), "the player's record").CurrentLevel;
  GameDirector::Events().HandleEvent(
      PurchaseActionEvent(Query::Create(PurchaseAction::Level, {Query::Pair("level", level)}),
                          std::move(onSuccess), std::move(onFail)));
}

void PurchaseManager::ProcessSkillPurchase(int skillId, int buyCount, Callback onSuccess, Callback onFail) {
  GameDirector::Events().HandleEvent(PurchaseActionEvent(
      Query::Create(PurchaseAction::Skill, {Query::Pair("id", skillId), Query::Pair("buyCount", buyCount)}),
      std::move(onSuccess), std::move(onFail)));
}

bool PurchaseManager::IsSufficientCoin(int coin) {
  // A balance equal to the price is enough: 50 coins pay for 50, while 49 open the shop.
  if (Require(GameDataManager::UserLocalData(), "the player's record").Coin >= coin) return true;
  Post(UIAction::ShowPopup, {Query::Pair("popup", ViewType::PopupShop)});
  return false;
}

void PurchaseManager::Dispatch(const PurchaseActionEvent& event) {
  // The event is const, so a copy takes the replacement callback. Calling an empty std::function
  // would throw std::bad_function_call.
  PurchaseActionEvent request = event;
  if (!request.OnFailCallback) request.OnFailCallback = [] {};
  DispatchReducer(request);
}

void PurchaseManager::PurchaseVirtualItem(const PurchaseActionEvent& request) const {
  if (request.Action != PurchaseAction::VirtualItem) return;
  const auto item = _virtualItems.find(Query::GetString("id", request.QueryStr));
  // An unknown id fails before the balance is looked at, so the shop opens only for a known item
  // that costs too much.
  if (item != _virtualItems.end() && IsSufficientCoin(item->second))
    Pay(item->second, "buyVirtualGood", request.OnSuccessCallback);
  else
    request.OnFailCallback();
}

}  // namespace Core
