/*
 * Turns counters fed by board and UI events into a weighted score of up to 1, and that score into
 * stars. A Play action sets the goal total and restarts the move counters. Board events pass
 * through DispatchReducer to two listeners: one gathers merges, the other closes the step and
 * posts the score. The score is worked out afresh from the counters and the board's remaining
 * goals each time it is posted or asked for.
 */
#include "board/star_reward_handler.h"

#include <numeric>

#include "board/board_controller.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"

namespace Core {
namespace {

int SumOfAmounts(const std::vector<GoalDefinition>& goals) {
  return std::accumulate(goals.begin(), goals.end(), 0,
                         [](int sum, const GoalDefinition& goal) { return sum + goal.Amount; });
}

// A share of its need, up to the whole. A need of 0 is always met, since a division by 0 is never below 1.
float Share(int amount, int need) {
  // Converting first keeps the fraction: 3 of 4 gives 0.75, not 0. With 0 of 0 the quotient is
  // NaN, which fails the comparison below and so yields 1.
  const float share = static_cast<float>(amount) / static_cast<float>(need);
  return share < 1 ? share : 1;
}

}  // namespace

void StarRewardHandler::OnCreate() {
  EventManager& events = GameDirector::Events();
  events.AddEventHandler<&StarRewardHandler::OnUIAction>(this);
  events.AddEventHandler<&StarRewardHandler::Dispatch>(this);
  // The two listeners act on different actions, so their order does not matter.
  DispatchReducer.Add(std::bind_front(&StarRewardHandler::OnBoardDispatchCompleted, this));
  DispatchReducer.Add(std::bind_front(&StarRewardHandler::ComboCount, this));
}

void StarRewardHandler::OnDestroy() {
  EventManager& events = GameDirector::Events();
  events.RemoveEventHandler<&StarRewardHandler::Dispatch>(this);
  events.RemoveEventHandler<&StarRewardHandler::OnUIAction>(this);
}

// Replaces the count instead of adding to it; CountMoveLeft passes the old count plus one.
void StarRewardHandler::SetCountMoveLeft(int mountMoveLeft) {
  _moveLeftCount = mountMoveLeft;
  SendStarPoint();
}

int StarRewardHandler::GetTotalStar() {
  CalculateRewardPoint();
  // The weights are exact in binary, so three full shares add up to exactly 1. Two stars need more
  // than 0.75: full goals and swipes with no leftover moves make exactly 0.75 and earn one star,
  // which is also the least answer.
  if (_rewardPoint >= 1) return MaxStar;
  return _rewardPoint > RewardMileStone[0] + RewardMileStone[1] ? 2 : 1;
}

int StarRewardHandler::CurrentGoalLeft() const {
  if (!GameDirector::IsValid()) return 0;
  return SumOfAmounts(GameDirector::Instance().BoardController().CurrentGoalData());
}

void StarRewardHandler::OnUIAction(const UIActionEvent& event) {
  if (event.UIActionType != UIAction::Play) return;
  const auto level = GameDataManager::LevelDefinition();
  // Progress is later measured as this total less what the board still lists.
  _goalCount = level ? SumOfAmounts(level->Goals) : 0;
  _succeedMove = 0;
  _moveLeftCount = 0;
}

void StarRewardHandler::Dispatch(const BoardActionEvent& event) {
  DispatchReducer(event.Type, event.QueryStr);
}

void StarRewardHandler::ComboCount(BoardAction action, const std::string&) {
  if (action == BoardAction::MergeAt) ++_mergeCount;
}

void StarRewardHandler::OnBoardDispatchCompleted(BoardAction action, const std::string&) {
  if (action != BoardAction::DispatchCompleted) return;
  // A step counts once however many merges it had: three MergeAt actions before DispatchCompleted
  // add 1.
  if (_mergeCount > 0) ++_succeedMove;
  _mergeCount = 0;
  SendStarPoint();
}

void StarRewardHandler::CalculateRewardPoint() {
  const auto level = GameDataManager::LevelDefinition();
  const StarRewardDefinition rule =
      level && level->StarRewardDefinition ? *level->StarRewardDefinition : StarRewardDefinition{};
  // With 9 of 15 goals, 4 of 8 swipes and no leftover moves of 5 needed, this is 0.3 + 0.125 + 0 =
  // 0.425.
  _rewardPoint = Share(_goalCount - CurrentGoalLeft(), _goalCount) * RewardMileStone[0] +
                 Share(_succeedMove, rule.SucceedMoveNeed) * RewardMileStone[1] +
                 Share(_moveLeftCount, rule.MoveLeftNeed) * RewardMileStone[2];
}

void StarRewardHandler::SendStarPoint() {
  CalculateRewardPoint();
  Post(UIAction::StarRewardChange, {Query::Pair("point", _rewardPoint)});
}

}  // namespace Core
