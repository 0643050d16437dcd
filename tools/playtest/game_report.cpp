/*
 * Describes the running game as JSON: its state, the player's record, the reachable buttons and
 * the board. DescribeGame gathers everything and calls the narrower functions, which can also be
 * used alone. They read the objects that the Driver's static accessors find and advance no frame.
 * A part that does not exist yet becomes null, so the keys of the whole answer stay the same.
 */
#include "playtest/game_report.h"

#include <cmath>

#include "board/board_controller.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "data/storage/stored_layouts.h"
#include "data/user/user_manager.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"
#include "playtest/buttons.h"
#include "playtest/driver.h"
#include "ui/gui_manager.h"

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

// The stored form, so that the answer names fields as the player's file does.
template <class Record>
Json AsStored(const Record& record) {
  // Goes through the serializer's text and parses it again, so a field added to the stored form
  // shows up here without further code. The ordered JSON type keeps the fields in the order they
  // were written.
  engine::PropertyWriter writer;
  engine::TypeSerializer<Record>::Write(record, writer);
  return Json::parse(writer.Text());
}

// Joins two objects of the same cell: the piece on the board and the environment object, which
// gives only its life. The caller keeps row and col within the board.
Json DescribeCell(const Core::BoardController& board, int row, int col) {
  const Core::BoardObjectData& data = board.GetBoardObjectAt(row, col).Data();
  return {{"Value", data.Value},
          {"ObjId", data.ObjId},
          {"DebuffId", data.DebuffId},
          {"DebuffLifeValue", data.DebuffLifeValue},
          {"DebuffCountDown", data.DebuffCountDown},
          {"EnviromentLife", board.GetEnviromentObjAt(row, col).LifeValue()}};
}

Json DescribeButtons(int screenHeight) {
  // Made an array at once, so that no reachable buttons gives [] and not null.
  Json buttons = Json::array();
  for (const ButtonSpot& button : ReachableButtons(screenHeight)) {
    buttons.push_back({{"path", button.Path},
                       {"x", static_cast<int>(std::lround(button.Center.x))},
                       {"y", static_cast<int>(std::lround(button.Center.y))}});
  }
  return buttons;
}

}  // namespace

Json DescribeRecord() {
  auto* director = Driver::Director();
  if (!director || !director->_userManager) return nullptr;
  const auto record = director->_userManager->UserLocalData();
  // Json() is null as well, so a missing record looks the same as a missing manager.
  return record ? AsStored(*record) : Json();
}

Json DescribeBoard() {
  const Core::BoardController* board = Driver::Board();
  if (!board) return nullptr;
  Json goals = Json::array();
  for (const Core::GoalDefinition& goal : board->CurrentGoalData()) goals.push_back(AsStored(goal));
  Json cells = Json::array();
  // The outer array holds the rows, so a cell is found as cells[row][col], with the same indices
  // that Driver::TapCell takes.
  for (int row = 0; row < board->BoardSize(); ++row) {
    Json line = Json::array();
    for (int col = 0; col < board->BoardSize(); ++col) line.push_back(DescribeCell(*board, row, col));
    cells.push_back(std::move(line));
  }
  return {{"movesLeft", board->GetMoveLeft()},
          {"canMove", board->CanMove()},
          {"goals", std::move(goals)},
          {"cells", std::move(cells)}};
}

Json DescribeGame(Driver& driver) {
  auto* director = Driver::Director();
  auto* gui = Driver::Gui();
  auto* game = Driver::Game();
  const bool hasState = gui && gui->HasState();
  // Takes a pointer to a member so that one test guards all three reads: without a state, view,
  // popup and HUD are all reported as None.
  const auto name = [&](Core::ViewType Core::State::*field) {
    return Core::NameOf(hasState ? Core::GUIManager::State().*field : Core::ViewType::None);
  };
  return {{"frame", engine::Clock::FrameCount()},
          {"errors", engine::Log::ErrorCount()},
          {"state", Core::NameOf(director ? director->GameState() : Core::GameState::Initialzing)},
          {"view", name(&Core::State::CurrentView)},
          {"popup", name(&Core::State::CurrentPopup)},
          {"hud", name(&Core::State::CurrentHUD)},
          {"paused", driver.App().IsPaused()},
          {"won", game && game->IsWin()},
          {"record", DescribeRecord()},
          {"buttons", DescribeButtons(engine::PerRun<engine::Screen>().Height)},
          {"board", DescribeBoard()}};
}

}  // namespace playtest
