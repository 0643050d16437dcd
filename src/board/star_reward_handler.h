// The star rating of a level, earned by goals collected, swipes that merged, and moves left over.
#pragma once

#include <array>
#include <string>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace Core {

enum class BoardAction;
struct BoardActionEvent;
struct UIActionEvent;

class StarRewardHandler : public Component {
 public:
  static constexpr int MaxStar = 3;
  // The weights of goals, successful swipes and leftover moves.
  static constexpr std::array<float, 3> RewardMileStone{0.5f, 0.25f, 0.25f};

  // The win sequence reports leftover moves one by one, or all at once when it is skipped.
  void CountMoveLeft() { SetCountMoveLeft(_moveLeftCount + 1); }
  void SetCountMoveLeft(int mountMoveLeft);
  int GetTotalStar();
  int CurrentGoalLeft() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnUIAction(const UIActionEvent& event);
  void Dispatch(const BoardActionEvent& event);
  void ComboCount(BoardAction action, const std::string& query);
  void OnBoardDispatchCompleted(BoardAction action, const std::string& query);
  void CalculateRewardPoint();
  void SendStarPoint();

  Signal<BoardAction, const std::string&> DispatchReducer;
  int _goalCount = 0;
  // The merges of the current step.
  int _mergeCount = 0;
  float _rewardPoint = 0;
  int _succeedMove = 0;
  int _moveLeftCount = 0;
};

}  // namespace Core
