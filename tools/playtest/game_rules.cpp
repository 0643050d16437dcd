#include "playtest/game_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/geometric.hpp>

#include "board/board_controller.h"
#include "board/purchase_action_event.h"
#include "core/events/events.h"
#include "core/events/query.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "data/game_data_manager.h"
#include "data/user/user_manager.h"
#include "data/user/user_record_file.h"
#include "engine/anim/tween.h"
#include "engine/canvas/pointer.h"
#include "engine/platform/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene.h"
#include "playtest/buttons.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using engine::Vec2;

// How far a view may be from home, in world units, and its scale from its home scale, at rest.
constexpr float Closeness = 1e-3f;
// The counts may grow to this multiple of what the warm-up reached, and by this much besides.
constexpr int CountGrowth = 3;
constexpr int CountSlack = 200;
// The grid of points at which a tap is tried when looking for input that leads on.
constexpr int ProbeColumns = 9, ProbeRows = 16;

// What the bus and the log have told of this run. Per run, so that a new game starts from nothing.
struct Heard {
  std::int64_t CoinChanges = 0;
  int StepEnds = 0;
  int SkillPurchases = 0;
  // Coins spent, and coins gained, while a level was being played.
  int SpendsInPlay = 0;
  int GainsInPlay = 0;
  std::string LastError;
};

Heard& Tally() { return engine::PerRun<Heard>(); }

void OnUserData(const Core::UserDataActionEvent& event) {
  if (event.Action != Core::UserDataAction::ChangeCoin) return;
  const int amount = Core::Query::GetInt("coin", event.QueryStr);
  Tally().CoinChanges += amount;
  if (Core::GameDirector::Instance().GameState() != Core::GameState::Playing) return;
  if (amount < 0) ++Tally().SpendsInPlay;
  if (amount > 0) ++Tally().GainsInPlay;
}

void OnBoardAction(const Core::BoardActionEvent& event) {
  if (event.Type == Core::BoardAction::DispatchCompleted) ++Tally().StepEnds;
}

void OnPurchase(const Core::PurchaseActionEvent& event) {
  if (event.Action == Core::PurchaseAction::Skill) ++Tally().SkillPurchases;
}

void OnLog(const std::string& message, const std::string&, engine::LogKind kind) {
  if (kind == engine::LogKind::Error || kind == engine::LogKind::Assert || kind == engine::LogKind::Exception)
    Tally().LastError = message;
}

bool IsClose(Vec2 a, Vec2 b) { return glm::distance(a, b) <= Closeness; }

bool TakesInput(const engine::HitArea* hit) {
  for (const engine::Node* node = hit ? &hit->Node() : nullptr; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      const auto* part = component.get();
      if (!component->IsRunning()) continue;
      if (dynamic_cast<const engine::PressHandler*>(part) || dynamic_cast<const engine::DragHandler*>(part))
        return true;
    }
  }
  return false;
}

std::optional<Core::UserLocalData> LiveRecord() {
  auto& director = Core::GameDirector::Instance();
  return director._userManager ? director._userManager->UserLocalData() : std::nullopt;
}

// The fields that the rules care for, which the records' own equality leaves out.
bool SameRecord(const Core::BoardObjectData& a, const Core::BoardObjectData& b) {
  return a.Value == b.Value && a.Abilities == b.Abilities && a.ObjId == b.ObjId && a.DebuffId == b.DebuffId &&
         a.DebuffLifeValue == b.DebuffLifeValue && a.DebuffCountDown == b.DebuffCountDown;
}

// Where the view of a cell rests: the middle of the cells that its kind covers, counted from the cell's tile,
// whose scale is the side of a cell. It is worked out anew rather than read from the view, whose own idea of
// home is what is on trial.
Vec2 HomeOf(const Core::BoardController& board, int row, int col, const Core::BoardObjectData& data) {
  const Core::CellObject& tile = board.GetCellAt(row, col);
  const Core::BoardObjectDefinition* kind = Core::GameDataManager::GetBoardObjById(data.ObjId);
  const Core::CellSize size = kind ? kind->Size : Core::CellSize::One;
  const Vec2 side = tile.Scale();
  return tile.Position() + Vec2{(size.Width - 1) * side.x, (size.Height - 1) * side.y} * 0.5f;
}

std::string Describe(const Core::BoardObjectData& data) {
  return fmt::format("value {} kind {} debuff {}/{} countdown {}", data.Value, data.ObjId, data.DebuffId,
                     data.DebuffLifeValue, data.DebuffCountDown);
}

}  // namespace

GameRules::GameRules(Driver& driver) : _driver(driver) {
  auto& events = Core::GameDirector::Events();
  events.AddEventHandler(&OnUserData);
  events.AddEventHandler(&OnBoardAction);
  events.AddEventHandler(&OnPurchase);
  engine::Log::AddCallback(&OnLog);
}

GameRules::~GameRules() {
  auto& events = Core::GameDirector::Events();
  events.RemoveEventHandler(&OnUserData);
  events.RemoveEventHandler(&OnBoardAction);
  events.RemoveEventHandler(&OnPurchase);
  engine::Log::RemoveCallback(&OnLog);
}

std::optional<std::string> GameRules::CheckLog() const {
  if (engine::Log::ErrorCount() == 0) return std::nullopt;
  return "the log holds an error: " + Tally().LastError;
}

std::optional<std::string> GameRules::CheckFrame() {
  if (auto broken = CheckLog()) return broken;
  const auto record = LiveRecord();
  if (record && record->Coin < 0) return fmt::format("the balance is negative: {}", record->Coin);
  if (!_startCoin && record) _startCoin = record->Coin - Tally().CoinChanges;

  if (const Core::BoardController* board = Driver::Board()) return FollowMoves(*board);
  return std::nullopt;
}

std::optional<std::string> GameRules::FollowMoves(const Core::BoardController& board) {
  const int moves = board.Stats().Move;
  if (moves < _lastMoveCount || board.Stats().PaidSkillCount.get() != _levelCounters) {
    // A new level.
    _lastMoveCount = 0;
    _unendedMoves = 0;
    _levelCounters = board.Stats().PaidSkillCount.get();
  }
  // The step of the counted move ends: it must have refilled exactly once.
  const int ends = Tally().StepEnds;
  const int newEnds = ends - std::exchange(_lastStepEnds, ends);
  if (newEnds > 0 && _unendedMoves > 0) {
    _unendedMoves = 0;
    if (_refillsOfMove != 1) return fmt::format("a counted move refilled the board {} times", _refillsOfMove);
    if (newEnds > 1) return fmt::format("a counted move ended {} times", newEnds);
  }
  if (moves > _lastMoveCount) {
    _unendedMoves += moves - _lastMoveCount;
    _refillsOfMove = 0;
  }
  _lastMoveCount = moves;
  if (_unendedMoves > 1) return fmt::format("{} counted moves are under way at once", _unendedMoves);

  // A new snapshot of a swipe. An undo's, which copies an earlier one, comes when no counted move is under
  // way; a board that a swipe left without plain pieces is topped up, with a snapshot of its own, in the
  // frame that the step ends. By what it holds a top-up cannot be told from a refill whose merges all went.
  const Core::BoardState* snapshot = board.CurrentState();
  const bool isNew = snapshot && snapshot != std::exchange(_lastSnapshot, snapshot);
  if (isNew && snapshot->Move != Core::BoardMove{} && _unendedMoves > 0 && newEnds == 0) ++_refillsOfMove;
  // One without a swipe: a skill or a shuffle reshaped the board, or a level began.
  if (isNew && snapshot->Move == Core::BoardMove{}) ++_reshapes;
  return std::nullopt;
}

std::optional<std::string> GameRules::CheckInputLeadsOn() const {
  // A level in play whose board takes no swipe must show something else to press, such as dealt cards.
  const Core::BoardController* board = Driver::Board();
  const Core::GameController* game = Driver::Game();
  const bool isInPlay = game && !game->IsPause() && !game->IsWin() &&
                        Core::GameDirector::Instance().GameState() == Core::GameState::Playing;
  if (board && isInPlay && !board->CanMove() && !board->IsAwaitingPlayer()) {
    const auto buttons = ReachableButtons(engine::PerRun<engine::Screen>().Height);
    const bool hasWayOn = std::ranges::any_of(
        buttons, [](const ButtonSpot& button) { return !button.Path.starts_with("HUDPlay/Controls/"); });
    if (!hasWayOn) return "the level waits, closed to swipes, with nothing but its skills to press";
  }
  const engine::Screen& screen = engine::PerRun<engine::Screen>();
  for (int column = 0; column < ProbeColumns; ++column) {
    for (int row = 0; row < ProbeRows; ++row) {
      const Vec2 point{(column + 0.5f) * screen.Width / ProbeColumns,
                       (row + 0.5f) * screen.Height / ProbeRows};
      if (TakesInput(engine::HitTest(point))) return std::nullopt;
    }
  }
  return "the game waits, and no tap or drag anywhere on the screen would be taken";
}

std::optional<std::string> GameRules::CheckBoardAtRest() const {
  const Core::BoardController* board = Driver::Board();
  if (!board || !board->Node().IsActiveInScene()) return std::nullopt;
  if (Core::GameDirector::Instance().GameState() != Core::GameState::Playing) return std::nullopt;
  const Core::BoardState* snapshot = board->CurrentState();
  for (int row = 0; row < board->BoardSize(); ++row) {
    for (int col = 0; col < board->BoardSize(); ++col) {
      const Core::BoardObject& piece = board->GetBoardObjectAt(row, col);
      const Core::BoardObjectData& data = piece.Data();
      const std::string where = fmt::format("the piece at ({},{})", row, col);
      if (snapshot && !SameRecord(data, snapshot->Data[{row, col}]))
        return fmt::format("{} holds {}, but the snapshot {}", where, Describe(data),
                           Describe(snapshot->Data[{row, col}]));
      // The ground is left out: an undo restores the cells only, and leaves the ground as it was worn, so
      // its snapshot may name wear that is gone until the next swipe takes a new one.
      if (data.IsNormalMergeObj()) {
        const Core::BoardObjectDefinition* kind = Core::GameDataManager::GetBoardObjById(data.ObjId);
        if (!kind || kind->Value != data.Value)
          return fmt::format("{} has value {} but is of kind {}, whose value is {}", where, data.Value,
                             data.ObjId, kind ? kind->Value : -1);
      }
      if (piece.IsEmpty()) continue;
      const Core::OriginalData& home = piece.OriginalData();
      const Vec2 homePosition = HomeOf(*board, row, col, data);
      if (!IsClose(piece.Node().WorldPosition(), homePosition))
        return fmt::format("{} rests away from home: at ({:.3f},{:.3f}) rather than ({:.3f},{:.3f})", where,
                           piece.Node().WorldPosition().x, piece.Node().WorldPosition().y, homePosition.x,
                           homePosition.y);
      if (!IsClose(piece.Node().Scale(), home.LocalScale))
        return fmt::format("{} rests at scale {:.3f} rather than {:.3f}", where, piece.Node().Scale().x,
                           home.LocalScale.x);
      if (data.IsMergeObj() && piece._model &&
          piece._model->Sprite != Core::BoardController::GetMergeSpriteByValue(data.Value))
        return fmt::format("{} does not show its value {}", where, data.Value);
    }
  }
  return std::nullopt;
}

std::optional<std::string> GameRules::CheckBalance() const {
  const auto record = LiveRecord();
  if (!record || !_startCoin) return std::nullopt;
  const std::int64_t expected = *_startCoin + Tally().CoinChanges;
  if (record->Coin != expected)
    return fmt::format("the balance is {}, but the start and the changes make {}", record->Coin, expected);
  const auto stored = Core::UserRecordFile::Peek();
  if (stored && stored->Coin != record->Coin)
    return fmt::format("the balance is {}, but the stored one is {}", record->Coin, stored->Coin);
  return std::nullopt;
}

std::optional<std::string> GameRules::CheckSteps() const {
  if (_unendedMoves > 0) return "a counted move has not ended, though the game is at rest";
  return std::nullopt;
}

std::optional<std::string> GameRules::CheckSkills() {
  const Core::BoardController* board = Driver::Board();
  if (!board) return std::nullopt;
  const Core::GameStats stats = board->Stats();
  const int purchases = std::exchange(_purchasesAtRest, Tally().SkillPurchases);
  const int spends = std::exchange(_spendsAtRest, Tally().SpendsInPlay);
  const bool sameBoard =
      std::exchange(_boardAtRest, stats.PaidSkillCount.get()) == stats.PaidSkillCount.get();
  std::map<Core::Skill, int> paidNow = *stats.PaidSkillCount;
  const std::map<Core::Skill, int> freeNow = *stats.FreeSkillCount;
  const int buyMoves = std::exchange(_buyMovesAtRest, stats.BuyMove);
  const auto paidBefore = std::exchange(_paidAtRest, paidNow);
  const auto freeBefore = std::exchange(_freeAtRest, freeNow);
  if (!sameBoard) {
    _reshapesAtRest = _reshapes;
    _gainsAtRest = Tally().GainsInPlay;
    return std::nullopt;
  }

  int paid = 0;
  for (const auto& [skill, count] : paidNow) paid += count - paidBefore.at(skill);
  const int newPurchases = Tally().SkillPurchases - purchases;
  const int newSpends = Tally().SpendsInPlay - spends;
  if (paid > newPurchases)
    return fmt::format("{} skills were paid for, but {} were bought", paid, newPurchases);
  if (paid != newSpends) return fmt::format("{} skills were paid for with {} payments", paid, newSpends);
  const auto castsOf = [&](Core::Skill skill) {
    return paidNow.at(skill) - paidBefore.at(skill) + freeNow.at(skill) - freeBefore.at(skill);
  };
  const int reshapes = _reshapes - std::exchange(_reshapesAtRest, _reshapes);
  const int reshapingCasts =
      castsOf(Core::Skill::Swap) + castsOf(Core::Skill::GainOne) + castsOf(Core::Skill::Shuffle);
  if (reshapingCasts > reshapes)
    return fmt::format("{} casts of Swap, GainOne and Shuffle reshaped the board {} times", reshapingCasts,
                       reshapes);
  const int gains = Tally().GainsInPlay - std::exchange(_gainsAtRest, Tally().GainsInPlay);
  if (castsOf(Core::Skill::AddCoin) > gains)
    return fmt::format("{} casts of AddCoin paid out {} times", castsOf(Core::Skill::AddCoin), gains);
  const int fiveMoves = castsOf(Core::Skill::FiveMove);
  const Core::SkillDefinition* moreMoves =
      Core::GameDataManager::GetSkillDefinitionById(Core::SkillTableId::FiveMove);
  if (moreMoves && stats.BuyMove - buyMoves != moreMoves->GetValue() * fiveMoves)
    return fmt::format("{} casts of FiveMove added {} moves", fiveMoves, stats.BuyMove - buyMoves);
  return std::nullopt;
}

void GameRules::FreezeCountLimits() {
  _limits = Counts{_seen.Nodes * CountGrowth + CountSlack, _seen.Tweens * CountGrowth + CountSlack,
                   _seen.Routines * CountGrowth + CountSlack, _seen.Handlers * CountGrowth + CountSlack};
}

std::optional<std::string> GameRules::CheckCounts() {
  const Counts now{engine::Scene::CountNodes(), engine::Tweens::Count(), engine::Routines::Count(),
                   Core::GameDirector::Events().CountHandlers()};
  _seen = {std::max(_seen.Nodes, now.Nodes), std::max(_seen.Tweens, now.Tweens),
           std::max(_seen.Routines, now.Routines), std::max(_seen.Handlers, now.Handlers)};
  if (!_limits) return std::nullopt;
  const auto over = [](const char* what, int count, int limit) -> std::optional<std::string> {
    if (count <= limit) return std::nullopt;
    return fmt::format("{} {} at rest, beyond the bound of {}", count, what, limit);
  };
  if (auto broken = over("nodes", now.Nodes, _limits->Nodes)) return broken;
  if (auto broken = over("tweens", now.Tweens, _limits->Tweens)) return broken;
  if (auto broken = over("routines", now.Routines, _limits->Routines)) return broken;
  return over("bus handlers", now.Handlers, _limits->Handlers);
}

std::optional<std::string> GameRules::CheckAtRest() {
  for (auto check : {&GameRules::CheckLog, &GameRules::CheckInputLeadsOn, &GameRules::CheckBoardAtRest,
                     &GameRules::CheckBalance}) {
    if (auto broken = (this->*check)()) return broken;
  }
  if (auto broken = CheckSteps()) return broken;
  if (auto broken = CheckSkills()) return broken;
  return CheckCounts();
}

}  // namespace playtest
