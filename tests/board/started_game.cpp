#include "started_game.h"

#include "core/game_director.h"
#include "data/user/user_manager.h"
#include "engine/scene/scene.h"
#include "scene/game_scene.h"

namespace board_test {
namespace {

using namespace Core;

constexpr int MostStartUpFrames = 60 * 60;

class UIActionRecorder : public Component {
 public:
  std::vector<std::string> Queries;

 protected:
  void OnCreate() override { GameDirector::Events().AddEventHandler(this, &UIActionRecorder::OnUIAction); }
  void OnDestroy() override {
    GameDirector::Events().RemoveEventHandler(this, &UIActionRecorder::OnUIAction);
  }

 private:
  void OnUIAction(const UIActionEvent& event) { Queries.push_back(event.QueryStr); }
};

UIActionRecorder& Recorder() { return *Scene::Root().FindAllBelow<UIActionRecorder>().front(); }

}  // namespace

StartedGame::StartedGame(scene::GameOptions options) {
  options.App.WritableFolder = _folder.Path();
  _app = std::make_unique<Application>(options.App);
  scene::BuildGame(options);
  Scene::Root().AddChild("UIActionRecorder").Add<UIActionRecorder>();
  for (int frame = 0; frame < MostStartUpFrames && GameDirector::Instance().GameState() != GameState::Home;
       ++frame)
    Step();
  if (GameDirector::Instance().GameState() != GameState::Home)
    throw std::runtime_error("The game did not start");
}

StartedGame::~StartedGame() = default;

UserLocalData StartedGame::Record() { return GameDirector::Instance().UserManager().UserLocalData().value(); }

void StartedGame::SetCoins(std::int64_t coins) {
  Post(UserDataAction::ChangeCoin,
       {Query::Pair("coin", static_cast<int>(coins - Record().Coin)), Query::Pair("source", "shopClaim")});
}

std::vector<std::string> StartedGame::TakePosted(UIAction action) {
  std::vector<std::string> taken;
  std::erase_if(Recorder().Queries, [&](const std::string& query) {
    const bool isTaken = Query::GetQueryTypeEnum<UIAction>(query) == action;
    if (isTaken) taken.push_back(query);
    return isTaken;
  });
  return taken;
}

void StartedGame::ForgetPosted() { Recorder().Queries.clear(); }

}  // namespace board_test
