#include "ui_action_log.h"

#include <algorithm>

#include "core/game_director.h"
#include "engine/scene/scene.h"

namespace board_test {

using namespace Core;
using engine::Scene;

UIActionLog& UIActionLog::Start() { return Scene::Root().AddChild("UIActionLog").Add<UIActionLog>(); }

void UIActionLog::OnCreate() { GameDirector::Events().AddEventHandler(this, &UIActionLog::OnUIAction); }

void UIActionLog::OnDestroy() { GameDirector::Events().RemoveEventHandler(this, &UIActionLog::OnUIAction); }

std::vector<std::string> UIActionLog::Take(std::initializer_list<UIAction> actions) {
  std::vector<std::string> taken;
  std::erase_if(_queries, [&](const std::string& query) {
    const bool isTaken =
        std::ranges::find(actions, Query::GetQueryTypeEnum<UIAction>(query)) != actions.end();
    if (isTaken) taken.push_back(query);
    return isTaken;
  });
  return taken;
}

}  // namespace board_test
