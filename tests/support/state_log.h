// Every game state that the director publishes, as (state, previous state), from the moment it is made.
// Header-only, for the test folders that link the game.
#pragma once

#include <utility>
#include <vector>

#include "core/events/events.h"
#include "core/game_director.h"

namespace support {

class StateLog {
 public:
  StateLog() {
    States().clear();
    Core::GameDirector::Events().AddEventHandler(&Record);
  }
  ~StateLog() { Core::GameDirector::Events().RemoveEventHandler(&Record); }
  StateLog(const StateLog&) = delete;
  StateLog& operator=(const StateLog&) = delete;

  static std::vector<std::pair<Core::GameState, Core::GameState>>& States() {
    static std::vector<std::pair<Core::GameState, Core::GameState>> states;
    return states;
  }

 private:
  static void Record(const Core::GameStateEvent& event) {
    States().emplace_back(event.State, event.PreviousState);
  }
};

}  // namespace support
