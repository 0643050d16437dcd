/*
 * Takes a level from entry to result and supplies timing values for animations. The paid and the
 * free start both end in InnerPlayGame, which clears the win and pause flags before the managers
 * and listeners hear of the start. Win and Lose set the pause flag and ask the UI for their screen
 * by posting an action. The timing getters fall back to GameConst while the director is not valid.
 */
#include "core/game_controller.h"

#include <algorithm>
#include <cmath>

#include "board/board_controller.h"
#include "board/purchase_manager.h"
#include "core/game_director.h"
#include "core/pooling/spawn_manager.h"
#include "data/game_data_manager.h"
#include "data/user/user_manager.h"
#include "ui/view_type.h"

namespace Core {
namespace {

struct GoalWidgets {
  std::map<std::string, Vec2> Positions;
};

// Null while the director is not valid.
const GameController* DirectorsController() {
  return GameDirector::IsValid() ? &GameDirector::Instance().GameController() : nullptr;
}

void ChangeLevel(int level) { Post(UserDataAction::ChangeLevel, {Query::Pair("level", level)}); }

}  // namespace

// The result is a duration, so a higher _gameSpeed gives a shorter one: the built-in speed of 2
// gives 0.5 / 2 = 0.25 seconds, and a speed of 1 gives 0.5.
float GameController::GameSpeed() {
  const GameController* controller = DirectorsController();
  return GameConst::SpeedFactor / (controller ? controller->_gameSpeed : GameConst::GameSpeed);
}

float GameController::UIAnimSpeed() {
  const GameController* controller = DirectorsController();
  return controller ? controller->_uiAnimSpeed : GameConst::UISpeed;
}

Easing GameController::MergeEaseType() {
  const GameController* controller = DirectorsController();
  return controller ? controller->_mergeEaseType : GameConst::MergeEaseType;
}

// Reads the director's controller, as the static getters do, even when called on another instance.
Easing GameController::EaseType() const {
  const GameController* controller = DirectorsController();
  return controller ? controller->_easeType : GameConst::EaseType;
}

SpawnManager& GameController::SpawnManager() const { return GameDirector::Instance().SpawnManager(); }

BoardController& GameController::BoardController() const {
  return GameDirector::Instance().BoardController();
}

int GameController::CurrentLevel() const {
  if (!GameDirector::IsValid()) return 1;
  return GameDirector::Instance().UserManager().UserLocalData().value().CurrentLevel;
}

void GameController::PlayGame() {
  PurchaseManager::ProcessLevelPurchase([self = Handle(this)] { self->InnerPlayGame(); }, nullptr);
}

void GameController::PlayGameAtLevel(int level) {
  ChangeLevel(level);
  InnerPlayGame();
}

void GameController::InnerPlayGame() {
  _isWin = _isPause = false;
  SpawnManager().PlayGame();
  // The handlers of Play see the old board and the old play count; those of Playing see the new ones.
  Post(UIAction::Play);
  BoardController().PlayGame();
  GameDirector::SetState(GameState::Playing);
}

void GameController::GoNextLevel() { ChangeLevel(GetNextLevel()); }

// When the next level has no definition, half its number is used: after level 40, a missing 41
// gives 41 / 2 = 20.
int GameController::GetNextLevel() const {
  const int candidate = CurrentLevel() + 1;
  return GameDataManager::LoadLevelDefinition(candidate) ? candidate : candidate / 2;
}

void GameController::Win() {
  // Keeps repeated calls from posting the screen again; InnerPlayGame clears the flag for the next
  // level.
  if (_isWin) return;
  _isWin = _isPause = true;
  Post(UIAction::ShowWinCalculating);
}

void GameController::Lose() {
  _isPause = true;
  Post(UIAction::ShowPopup, {Query::Pair("popup", ViewType::PopupLoseInfo)});
}

const std::map<std::string, Vec2>& GameController::GoalsPositions() {
  return PerRun<GoalWidgets>().Positions;
}

void GameController::UpdateGoalsPosition(const std::string& id, Vec2 pos) {
  PerRun<GoalWidgets>().Positions[id] = pos;
}

// Works from the base each time, so repeated calls do not accumulate. The cosine scales TwoPercent
// by a factor from 0 to 1, and the other two split the remainder in their base ratio. With a base
// of 40, 40 and 20, step 0 leaves the shares unchanged; a step near 3.14 halves TwoPercent to 20,
// and the remaining 80 becomes about 53.3 and 26.7.
void GameController::UpdateLevelControlData(float step) {
  const Core::LevelControlData& base = _levelControlData;
  Core::LevelControlData& current = _curLVControlData;
  current.DiffPercent = base.DiffPercent;
  current.TwoPercent = base.TwoPercent * (0.5f + 0.5f * std::cos(step * 0.5f));
  current.ThreePercent =
      base.ThreePercent / (base.ThreePercent + base.FourPercent) * (100 - current.TwoPercent);
  current.FourPercent = 100 - (current.TwoPercent + current.ThreePercent);
}

// Each cap counts the other two shares as they stand at that moment, so the order of the lines
// matters: ThreePercent is capped against the new TwoPercent and the old FourPercent.
void GameController::UpdateBaseLevelControlData(const Core::LevelControlData& data) {
  Core::LevelControlData& base = _levelControlData;
  base.DiffPercent = std::min(100.f, std::abs(data.DiffPercent));
  base.TwoPercent = std::min(100 - base.ThreePercent - base.FourPercent, std::abs(data.TwoPercent));
  base.ThreePercent = std::min(100 - base.TwoPercent - base.FourPercent, std::abs(data.ThreePercent));
  base.FourPercent = std::min(100 - base.TwoPercent - base.ThreePercent, std::abs(data.FourPercent));
}

}  // namespace Core
