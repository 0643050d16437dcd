// Keeps the queries of the UI actions posted while it is in the scene, for tests to read in order.
// Header-only, for the test folders that link the game.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "core/events/events.h"
#include "core/events/query.h"
#include "core/game_director.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace support {

class UIActionLog : public engine::Component {
 public:
  // A log of its own in the scene, from now on.
  static UIActionLog& Start() { return engine::Scene::Root().AddChild("UIActionLog").Add<UIActionLog>(); }

  // The queries of those actions posted so far, in the order posted.
  std::vector<std::string> Posted(std::initializer_list<Core::UIAction> actions) const {
    std::vector<std::string> posted;
    std::ranges::copy_if(_queries, std::back_inserter(posted),
                         [&](const std::string& query) { return IsOneOf(query, actions); });
    return posted;
  }
  // The same, since they were last taken. The others stay.
  std::vector<std::string> Take(std::initializer_list<Core::UIAction> actions) {
    std::vector<std::string> taken = Posted(actions);
    std::erase_if(_queries, [&](const std::string& query) { return IsOneOf(query, actions); });
    return taken;
  }
  void Clear() { _queries.clear(); }

 protected:
  void OnCreate() override { Core::GameDirector::Events().AddEventHandler<&UIActionLog::OnUIAction>(this); }
  void OnDestroy() override {
    Core::GameDirector::Events().RemoveEventHandler<&UIActionLog::OnUIAction>(this);
  }

 private:
  static bool IsOneOf(const std::string& query, std::initializer_list<Core::UIAction> actions) {
    return std::ranges::find(actions, Core::Query::GetQueryTypeEnum<Core::UIAction>(query)) != actions.end();
  }
  void OnUIAction(const Core::UIActionEvent& event) { _queries.push_back(event.QueryStr); }

  std::vector<std::string> _queries;
};

}  // namespace support
