// The combo bar, which fills with swipes that merge several pairs at once.
#pragma once

#include <array>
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
  // The bar as it ships, which the remote values "ComboLevel" and "ComboPoint" take as their defaults: the
  // points that fill it at each of its levels, the last level repeating, and the points of a combo by its
  // size, from the smallest combo up. A combo larger than the largest earns the largest one's points.
  static constexpr std::array BuiltInFullComboPoint{6, 7, 8, 9, 10};
  static constexpr std::array BuiltInComboPoint{1, 1, 2, 2};
  static constexpr int SmallestCombo = 2;
  static constexpr int LargestCombo = SmallestCombo + static_cast<int>(BuiltInComboPoint.size()) - 1;

  // Fills the current bar to `per` percent.
  void SetupComboPoint(float per);
  // The points that fill the bar at its current level.
  float PointsNeeded() const { return static_cast<float>(_fullComboPoint.at(_comboIndex)); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnUIAction(const UIActionEvent& event);
  void Dispatch(const BoardActionEvent& event);
  void OnRemoteConfigReady(const OnRemoteConfigReadyEvent& event);
  void ComboCount(BoardAction action, const std::string& query);
  void OnBoardDispatchCompleted(BoardAction action, const std::string& query);
  void SetComboPoints(const auto& points);

  Signal<BoardAction, const std::string&> DispatchReducer;
  // The merges of the current step.
  std::vector<Cell> _cells;
  // The points that fill the bar, for each of its levels; the last level repeats.
  std::vector<int> _fullComboPoint{BuiltInFullComboPoint.begin(), BuiltInFullComboPoint.end()};
  // From the size of a combo to its points.
  std::map<int, float> _comboToPoint;
  int _comboIndex = 0;
  float _currentCombo = 0;
};

}  // namespace Core
