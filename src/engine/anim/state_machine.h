// Chooses which authored clip plays, from triggers and integer parameters that the game sets by name.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace engine {

// Triggers and parameters are looked at late in each frame, in the order set; a trigger that no layer
// takes then is dropped. Disabling the component kills its clips; enabling it starts every layer afresh.
class StateMachine : public Component {
 public:
  // Starts a state's animation, or just sets a pose and answers an empty tween. The clip's events are the
  // Call steps of a sequence. Leaving the state kills the tween.
  using Clip = std::function<Tween()>;

  // An independent set of states. The first state added is where it starts; an empty `from` is any state.
  class Layer {
   public:
    Layer& State(std::string name, Clip clip = nullptr);
    Layer& OnTrigger(std::string trigger, std::string from, std::string to);
    // Enters `to` whenever the parameter holds `value` and the layer is in another state.
    Layer& OnInteger(std::string parameter, int value, std::string to);
    Layer& OnClipEnd(std::string from, std::string to);

   private:
    friend class StateMachine;
    enum class Cause { Trigger, Integer, ClipEnd };
    struct Transition {
      Cause When;
      std::string Name;
      int Value;
      std::string From, To;
    };

    void Enter(const std::string& state);
    void TakeFirst(const std::function<bool(const Transition&)>& applies);

    std::vector<std::pair<std::string, Clip>> _states;
    std::vector<Transition> _transitions;
    std::string _current;
    Tween _clip;
  };

  Layer& AddLayer() { return _layers.emplace_back(); }

  void SetTrigger(std::string name);
  void ResetTrigger(std::string_view name);
  void SetInteger(std::string_view name, int value);
  int Integer(std::string_view name) const;
  bool IsIn(std::string_view state) const;

 protected:
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  std::deque<Layer> _layers;
  std::vector<std::string> _triggers;
  std::vector<std::pair<std::string, int>> _integers;
};

}  // namespace engine
