/*
 * Records UI action queries in the order their events arrive, from the component's creation in the
 * scene until its destruction. The action is not stored beside the query but parsed from it again
 * at each read.
 */
#include "ui_action_log.h"

#include <algorithm>
#include <iterator>

#include "core/game_director.h"
#include "engine/scene/scene.h"

namespace board_test {
namespace {

using namespace Core;

// An empty list of actions matches nothing.
bool IsOneOf(const std::string& query, std::initializer_list<UIAction> actions) {
  return std::ranges::find(actions, Query::GetQueryTypeEnum<UIAction>(query)) != actions.end();
}

}  // namespace

UIActionLog& UIActionLog::Start() { return engine::Scene::Root().AddChild("UIActionLog").Add<UIActionLog>(); }

void UIActionLog::OnCreate() { Core::GameDirector::Events().AddEventHandler(this, &UIActionLog::OnUIAction); }

// Without this the event source would go on calling a destroyed component.
void UIActionLog::OnDestroy() {
  Core::GameDirector::Events().RemoveEventHandler(this, &UIActionLog::OnUIAction);
}

std::vector<std::string> UIActionLog::Posted(std::initializer_list<Core::UIAction> actions) const {
  std::vector<std::string> posted;
  std::ranges::copy_if(_queries, std::back_inserter(posted),
                       [actions](const std::string& query) { return IsOneOf(query, actions); });
  return posted;
}

// The copy must come before the erase, and both use the same test, so what is removed is exactly
// what is returned.
std::vector<std::string> UIActionLog::Take(std::initializer_list<Core::UIAction> actions) {
  std::vector<std::string> taken = Posted(actions);
  std::erase_if(_queries, [actions](const std::string& query) { return IsOneOf(query, actions); });
  return taken;
}

}  // namespace board_test
