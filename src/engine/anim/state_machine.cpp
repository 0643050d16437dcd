/*
 * Runs each layer as a small state machine whose states start tweens. Setters only record triggers
 * and integers; the late frame hook looks at them and makes the changes. In each layer it starts
 * the first state if none is current, then offers the triggers one by one, then allows one change
 * caused by an integer or a finished clip. Transitions are tried in the order they were added, so
 * that order is their priority.
 */
#include "engine/anim/state_machine.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

using Layer = StateMachine::Layer;

Layer& Layer::State(std::string name, Clip clip) {
  _states.emplace_back(std::move(name), std::move(clip));
  return *this;
}

// The state names are not checked here; an unknown `to` throws once the transition is taken.
Layer& Layer::OnTrigger(std::string trigger, std::string from, std::string to) {
  _transitions.push_back({Cause::Trigger, std::move(trigger), 0, std::move(from), std::move(to)});
  return *this;
}

Layer& Layer::OnInteger(std::string parameter, int value, std::string to) {
  _transitions.push_back({Cause::Integer, std::move(parameter), value, {}, std::move(to)});
  return *this;
}

Layer& Layer::OnClipEnd(std::string from, std::string to) {
  _transitions.push_back({Cause::ClipEnd, {}, 0, std::move(from), std::move(to)});
  return *this;
}

void Layer::Enter(const std::string& state) {
  // Looked up before anything changes, so an unknown name leaves the current state and its clip as
  // they were.
  const auto found = std::ranges::find(_states, state, &std::pair<std::string, Clip>::first);
  if (found == _states.end()) throw std::logic_error("There is no animation state named " + state);
  _clip.Kill();
  _current = state;
  // A state without a clip holds an empty tween, which counts as ended for OnClipEnd.
  _clip = found->second ? found->second() : Tween();
}

// Returns after the first match, so a state entered here is not tested again in the same call.
void Layer::TakeFirst(const std::function<bool(const Transition&)>& applies) {
  for (const Transition& transition : _transitions)
    if ((transition.From.empty() || transition.From == _current) && applies(transition))
      return Enter(transition.To);
}

void StateMachine::SetTrigger(std::string name) {
  // A trigger set twice before the late frame counts once, and one set while disabled is ignored.
  if (IsEnabled() && std::ranges::find(_triggers, name) == _triggers.end())
    _triggers.push_back(std::move(name));
}

void StateMachine::ResetTrigger(std::string_view name) { std::erase(_triggers, name); }

void StateMachine::SetInteger(std::string_view name, int value) {
  std::erase_if(_integers, [name](const auto& integer) { return integer.first == name; });
  _integers.emplace_back(name, value);
}

int StateMachine::Integer(std::string_view name) const {
  for (const auto& [parameter, value] : _integers)
    if (parameter == name) return value;
  // An unset parameter reads as 0, so OnInteger with the value 0 applies without any SetInteger.
  return 0;
}

bool StateMachine::IsIn(std::string_view state) const {
  return std::ranges::any_of(_layers, [state](const Layer& layer) { return layer._current == state; });
}

void StateMachine::OnLateFrame() {
  using Cause = Layer::Cause;
  // Taken out first: each layer sees the same triggers, and those that a starting clip sets wait
  // for the next frame.
  const auto triggers = std::exchange(_triggers, {});
  for (Layer& layer : _layers) {
    if (layer._current.empty() && !layer._states.empty()) layer.Enter(layer._states.front().first);
    // Each trigger may cause a change of its own, so two of them can lead a layer through two
    // states in one frame.
    for (const std::string& trigger : triggers)
      layer.TakeFirst([&](const auto& way) { return way.When == Cause::Trigger && way.Name == trigger; });
    layer.TakeFirst([&](const auto& way) {
      if (way.When == Cause::ClipEnd) return !layer._clip.IsAlive();
      // Without the test of the current state, the clip would start again in every frame in which
      // the value holds.
      return way.When == Cause::Integer && way.To != layer._current && Integer(way.Name) == way.Value;
    });
  }
}

// An empty current state makes the next late frame enter the first state again. Integers are kept.
void StateMachine::OnDisable() {
  _triggers.clear();
  for (Layer& layer : _layers) {
    layer._clip.Kill();
    layer._current.clear();
  }
}

}  // namespace engine
