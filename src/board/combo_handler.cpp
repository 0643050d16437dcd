/*
 * Counts the merges of a step and turns them into points on the combo bar once the step's dispatch
 * completes. Board actions enter through Dispatch and run through the reducer, where one handler
 * gathers merged cells and the other consumes them. The bar is posted as a fraction from 0 to 1 of
 * what the current level needs.
 */
#include "board/combo_handler.h"

#include <algorithm>

#include "core/game_director.h"
#include "services/analytics_manager.h"

namespace Core {
namespace {

void PostComboPoint(float point) { Post(UIAction::ComboPointChange, {Query::Pair("point", point)}); }

}  // namespace

void ComboHandler::OnCreate() {
  // The table is filled before any event can arrive, because the scoring relies on an entry for
  // the largest combo.
  SetComboPoints(BuiltInComboPoint);
  EventManager& events = GameDirector::Events();
  events.AddEventHandler<&ComboHandler::OnUIAction>(this);
  events.AddEventHandler<&ComboHandler::Dispatch>(this);
  events.AddEventHandler<&ComboHandler::OnRemoteConfigReady>(this);
  DispatchReducer.Add(std::bind_front(&ComboHandler::ComboCount, this));
  DispatchReducer.Add(std::bind_front(&ComboHandler::OnBoardDispatchCompleted, this));
}

void ComboHandler::OnDestroy() {
  EventManager& events = GameDirector::Events();
  events.RemoveEventHandler<&ComboHandler::OnRemoteConfigReady>(this);
  events.RemoveEventHandler<&ComboHandler::Dispatch>(this);
  events.RemoveEventHandler<&ComboHandler::OnUIAction>(this);
}

// At a level that needs 6 points, 50 percent stores 3 and posts 0.5. Even 100 percent does not
// raise the level here; that happens at the next combo.
void ComboHandler::SetupComboPoint(float per) {
  _currentCombo = per / 100 * PointsNeeded();
  PostComboPoint(per / 100);
}

void ComboHandler::OnUIAction(const UIActionEvent& event) {
  if (event.UIActionType != UIAction::Play) return;
  _comboIndex = 0;
  _currentCombo = 0;
  _cells.clear();
}

void ComboHandler::Dispatch(const BoardActionEvent& event) { DispatchReducer(event.Type, event.QueryStr); }

void ComboHandler::OnRemoteConfigReady(const OnRemoteConfigReadyEvent&) {
  // A bar without levels could not fill, so an empty value leaves the levels as they are.
  if (auto levels = AnalyticsManager::GetJsonConfig<std::vector<int>>("ComboLevel"); !levels.empty()) {
    _fullComboPoint = std::move(levels);
    // A shorter list could leave the index past its end, where PointsNeeded would throw: index 4
    // with three levels becomes 2.
    _comboIndex = std::min(_comboIndex, static_cast<int>(_fullComboPoint.size()) - 1);
  }
  const auto points = AnalyticsManager::GetJsonConfig<std::vector<int>>("ComboPoint");
  // SetComboPoints reads one entry for each combo size without a bounds check, so a list of
  // another length is ignored.
  if (points.size() == BuiltInComboPoint.size()) SetComboPoints(points);
}

void ComboHandler::SetComboPoints(const auto& points) {
  for (int size = SmallestCombo; size <= LargestCombo; ++size)
    _comboToPoint[size] = static_cast<float>(points[size - SmallestCombo]);
}

void ComboHandler::ComboCount(BoardAction action, const std::string& query) {
  if (action != BoardAction::MergeAt) return;
  _cells.push_back({Query::GetInt("row", query), Query::GetInt("col", query)});
}

void ComboHandler::OnBoardDispatchCompleted(BoardAction action, const std::string&) {
  if (action != BoardAction::DispatchCompleted) return;
  // The list is emptied even when the combo is too small, so a single merge does not carry over
  // into the next step.
  const int combo = static_cast<int>(std::exchange(_cells, {}).size());
  if (combo < SmallestCombo) return;

  Post(UIAction::ShowComboFx, {Query::Pair("combo", std::min(combo, LargestCombo))});
  const auto points = _comboToPoint.find(combo);
  // With the built-in table, seven merges are shown as a combo of 5 and earn its 2 points.
  _currentCombo += points != _comboToPoint.end() ? points->second : _comboToPoint.at(LargestCombo);
  const float need = PointsNeeded();
  // With 5 points of 6, a combo worth 2 posts a full bar first, and the reset below then posts 0.
  PostComboPoint(std::min(1.f, _currentCombo / need));
  if (_currentCombo < need) return;

  // The points above the need are lost, and the last level of the bar repeats.
  _comboIndex = std::min(_comboIndex + 1, static_cast<int>(_fullComboPoint.size()) - 1);
  _currentCombo = 0;
  PostComboPoint(0);
}

}  // namespace Core
