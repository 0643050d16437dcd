// The combo bar, which fills with swipes that merge several pairs at once.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/cell.h"
#include "core/prelude.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

namespace Core {

enum class BoardAction;
struct BoardActionEvent;
struct OnRemoteConfigReadyEvent;
struct UIActionEvent;

class ComboHandler : public Component {
 public:
  // Fills the current bar to `per` percent.
  void SetupComboPoint(float per);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnUIAction(const UIActionEvent& event);
  void Dispatch(const BoardActionEvent& event);
  void OnRemoteConfigReady(const OnRemoteConfigReadyEvent& event);
  void ComboCount(BoardAction action, const std::string& query);
  void OnBoardDispatchCompleted(BoardAction action, const std::string& query);
  float PointsNeeded() const { return static_cast<float>(_fullComboPoint.at(_comboIndex)); }

  Signal<BoardAction, const std::string&> DispatchReducer;
  // The merges of the current step.
  std::vector<Cell> _cells;
  // The points that fill the bar, for each of its levels; the last level repeats.
  std::vector<int> _fullComboPoint{6, 7, 8, 9, 10};
  // From the size of a combo to its points.
  std::map<int, float> _comboToPoint{{2, 1}, {3, 1}, {4, 2}, {5, 2}};
  int _comboIndex = 0;
  float _currentCombo = 0;
};

}  // namespace Core
