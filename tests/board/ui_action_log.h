// Keeps the queries of the UI actions posted while it is in the scene, for tests to read in order.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/events/events.h"
#include "engine/scene/component.h"

namespace board_test {

class UIActionLog : public engine::Component {
 public:
  // A log of its own in the scene, from now on.
  static UIActionLog& Start();

  // The queries of those actions posted so far, in the order posted.
  std::vector<std::string> Posted(std::initializer_list<Core::UIAction> actions) const;
  // The same, since they were last taken. The others stay.
  std::vector<std::string> Take(std::initializer_list<Core::UIAction> actions);
  void Clear() { _queries.clear(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnUIAction(const Core::UIActionEvent& event) { _queries.push_back(event.QueryStr); }

  std::vector<std::string> _queries;
};

}  // namespace board_test
