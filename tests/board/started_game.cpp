#include "started_game.h"

#include "core/game_director.h"
#include "data/user/user_manager.h"

namespace board_test {
namespace {

using namespace Core;

constexpr int MostStartUpFrames = 60 * 60;

}  // namespace

// The home page is enough: a test may hold back what the game would otherwise wait for, such as its remote
// values.
StartedGame::StartedGame(scene::GameOptions options) : _driver(std::move(options)) {
  _log = UIActionLog::Start();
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

std::vector<std::string> StartedGame::TakePosted(UIAction action) { return _log->Take({action}); }

void StartedGame::ForgetPosted() { _log->Clear(); }

}  // namespace board_test
