// The skills on the board: what each does, the wait for the player's choice, and the payment for it.
#include <algorithm>
#include <deque>

#include "board/ability_handler.h"
#include "board/board_controller.h"
#include "board/purchase_manager.h"
#include "board/random_generator.h"
#include "board/skill.h"
#include "core/events/events.h"
#include "core/game_const.h"
#include "core/game_controller.h"
#include "core/game_director.h"
#include "core/util/small_helpers.h"
#include "data/game_data_manager.h"

namespace Core {
namespace {

void PostOkSkill(Skill skill, int skillId, bool fromCard) {
  Post(BoardAction::OkSkill,
       {Query::Pair("skill", skill), Query::Pair("id", skillId), Query::Pair("fromCard", fromCard)});
}

// Every cell once, in an order drawn at random. A draw may repeat a cell in a rare case, so repeats are
// dropped and the cells that were left out follow.
std::vector<int> RandomOrder(const std::vector<int>& positions) {
  const std::vector<int> drawn =
      RandomGenerator::ChooseSetWithDiffPercent(static_cast<int>(positions.size()), positions, 1);
  std::vector<int> order;
  order.reserve(positions.size());
  for (int position : drawn)
    if (std::find(order.begin(), order.end(), position) == order.end()) order.push_back(position);
  for (int position : positions)
    if (std::find(order.begin(), order.end(), position) == order.end()) order.push_back(position);
  return order;
}

}  // namespace

Core::AbilityHandler& BoardController::AbilityHandler() { return GameDirector::Instance().AbilityHandler(); }

void BoardController::HandleCastSkill(BoardAction action, const std::string&) {
  if (action == BoardAction::Ability) _moves.clear();
}

void BoardController::HandleListenSkill(BoardAction action, const std::string&) {
  if (action == BoardAction::OkSkill) {
    _isOkCastSkill = true;
    return;
  }
  // A cancel that comes too late must not hold up a skill that no longer asks, such as a free shuffle. On an
  // idle board it still ends a step, as every cancel does.
  if (action != BoardAction::CancelSkill || (_step.IsUnderWay() && !_step.IsAwaitingPlayer())) return;
  _isOkCastSkill = false;
  if (_step.IsAwaitingPlayer()) {
    CancelSkill();
    return;
  }
  _isSkillListening = false;
  PostHighlight(false);
  PostMoveCompleted(StepEndedByRoutine);
}

void BoardController::LockForSkill(bool isConfirmed) {
  _canMove = false;
  _isSkillListening = true;
  _isOkCastSkill = isConfirmed;
}

void BoardController::CancelSkill() {
  // Once paid, a skill is played out.
  if (!_step.IsAwaitingPlayer()) return;
  _isSkillListening = false;
  PostHighlight(false);
  ReleaseStep();
}

bool BoardController::PayForWaitingSkill(int skillId, bool fromCard) {
  if (!ProcessPurchaseSkill(skillId, fromCard)) {
    CancelSkill();
    return false;
  }
  _step.SetHold(BoardStep::Hold::ForAnimation);
  return true;
}

bool BoardController::ProcessPurchaseSkill(int skillId, bool fromCard) {
  const SkillDefinition* row = AbilityHandler().GetSkillById(skillId);
  if (!row) return false;
  const Skill skill = row->Skill;
  if (fromCard) {
    PostOkSkill(skill, skillId, true);
    UpdateFreeSkillStats(skill);
    return true;
  }

  const int buyCount = GetPaidSkillStats(skill);
  const bool isAffordable = PurchaseManager::IsSufficientCoin(row->GetCost(buyCount));
  if (isAffordable) UpdatePaidSkillStats(skill);
  // Without the coins this asks for the shop again and does nothing else.
  PurchaseManager::ProcessSkillPurchase(skillId, buyCount,
                                        [skill, skillId] { PostOkSkill(skill, skillId, false); });
  return isAffordable;
}

void BoardController::UpdateFreeSkillStats(Skill skill) {
  if (const auto found = _stats.FreeSkillCount->find(skill); found != _stats.FreeSkillCount->end())
    ++found->second;
  Post(UIAction::SetStats);
}

void BoardController::UpdatePaidSkillStats(Skill skill) {
  if (const auto found = _stats.PaidSkillCount->find(skill); found != _stats.PaidSkillCount->end())
    ++found->second;
  Post(UIAction::SetStats);
}

int BoardController::GetPaidSkillStats(Skill skill) const {
  const auto found = _stats.PaidSkillCount->find(skill);
  return found == _stats.PaidSkillCount->end() ? -1 : found->second;
}

bool BoardController::IsNotUseTutorial() {
  const std::optional<UserLocalData> record = GameDataManager::UserLocalData();
  return !record || record->LevelIndex > GameConst::PassedLevelToHome || record->CurrentLevel < 1;
}

// --- Swap and GainOne: the player picks pieces on the board, and pays once the choice is made.

void BoardController::Swap(BoardAction, const std::string& query) {
  const bool fromcard = Query::GetBool("fromCard", query);
  LockForSkill(false);
  BeginSelection();
  _step.Run(BoardStep::Hold::ForPlayer, IESwapCasting(fromcard));
  ShowSwapHand();
}

Routine BoardController::IESwapCasting(bool fromcard) {
  int countLimSpawnTut = 0;
  for (;;) {
    co_await Until([this, &countLimSpawnTut] {
      return _selectedObjs.size() >= 2 || !_isSkillListening ||
             (_selectedObjs.size() == 1 && countLimSpawnTut == 0);
    });
    if (_selectedObjs.size() >= 2) break;
    if (!_isSkillListening) co_return;
    // The first choice is made: the hand moves on to the second piece.
    ShowSwapHand();
    ++countLimSpawnTut;
  }
  if (!PayForWaitingSkill(SkillTableId::Swap, fromcard)) co_return;

  BoardObject& first = *_selectedObjs[0];
  BoardObject& second = *_selectedObjs[1];
  first.SwapTo(second);
  const float homeScale = first.HomeScale();
  first.Pulse(homeScale);
  second.Pulse(homeScale);
  co_await FinishSelectionSkill();
}

void BoardController::GainOne(BoardAction, const std::string& query) {
  const bool fromcard = Query::GetBool("fromCard", query);
  LockForSkill(false);
  BeginSelection();
  _step.Run(BoardStep::Hold::ForPlayer, IEGainOneCasting(fromcard));
  ShowGainOneHand();
}

Routine BoardController::IEGainOneCasting(bool fromcard) {
  co_await Until([this] { return !_selectedObjs.empty() || !_isSkillListening; });
  if (_selectedObjs.empty()) co_return;
  if (!PayForWaitingSkill(SkillTableId::GainOne, fromcard)) co_return;

  BoardObject& piece = *_selectedObjs[0];
  BoardObjectData data = piece.CloneData();
  data.LevelUp();
  piece.SetBoardObjectData(data);
  piece.Pulse(piece.HomeScale());
  // The new piece counts as made, though no merge made it.
  CheckGoalInternal(data.ObjId, piece.Cell(), GoalType::BoardObject, 1);
  co_await FinishSelectionSkill();
}

Routine BoardController::FinishSelectionSkill() {
  co_await DUltil::GetWaitForSeconds(GameController::GameSpeed());
  _selectedObjs.clear();
  TakeSnapshot();
  ReleaseStep();
  PostHighlight(false);
}

// --- Shuffle: the player confirms in the skill guide. A stuck board is shuffled without asking or paying.

void BoardController::Shuffle(BoardAction, const std::string& query) {
  const bool fromCard = Query::GetBool("fromCard", query);
  LockForSkill(false);
  _step.Run(BoardStep::Hold::ForPlayer, IEShuffleCasting(fromCard, false));
}

Routine BoardController::IEShuffleCasting(bool fromCard, bool isAutoShuffle) {
  co_await Until([this] { return _isOkCastSkill || !_isSkillListening; });
  if (!_isOkCastSkill) co_return;
  if (!isAutoShuffle && !PayForWaitingSkill(SkillTableId::Shuffle, fromCard)) co_return;

  // Only the plain pieces change places, and only among their own cells; everything else stays.
  const int size = BoardSize();
  Grid<BoardObjectData> grid(size);
  std::deque<Handle<BoardObject>> pieces;
  for (const Handle<BoardObject>& piece : GetBoardObjs()) pieces.push_back(piece);
  std::vector<int> positions;
  for (Cell cell : CellsOf(size)) {
    const BoardObject& obj = ObjectAt(cell);
    if (_cells[cell]->CellType() != CellType::Invisible && obj.IsNormalMergeObj())
      positions.push_back(cell.Row * size + cell.Col);
    else
      grid[cell] = obj.CloneData();
  }

  for (int position : RandomOrder(positions)) {
    const Cell cell{position / size, position % size};
    if (!pieces.empty()) {
      BoardObject& piece = *pieces.front();
      pieces.pop_front();
      grid[cell] = piece.CloneData();
      MoveObjectTo(piece, _cells[cell]->Position(), false);
    } else if (_cells[cell]->CellType() != CellType::Invisible) {
      grid[cell] = BoardObjectData::Empty();
    }
  }
  _boardState =
      std::make_shared<BoardState>(std::move(grid), BoardMove{}, std::vector<Cell>{}, _enviromentObjs);
  // A board without plain pieces moves nothing, and the shuffle ends here.
  ReleaseStep();
}

// --- FiveMove and AddCoin take effect at once; the HUD ends their step when its flight lands.

void BoardController::FiveMove(BoardAction, const std::string& query) {
  if (!ProcessPurchaseSkill(SkillTableId::FiveMove, Query::GetBool("fromCard", query))) {
    // Nothing waits on the board, so this ends the idle step as a cancel would.
    PostHighlight(false);
    PostMoveCompleted(StepEndedByRoutine);
    return;
  }
  const SkillDefinition& row =
      Require(AbilityHandler().GetSkillById(Query::GetInt("id", query)), "the skill of the cast");
  _stats.BuyMove += row.GetValue();
  Post(UIAction::ShowAddMoveFx);
}

void BoardController::AddCoin(BoardAction, const std::string& query) {
  const int id = Query::GetInt("id", query);
  const SkillDefinition& row = Require(AbilityHandler().GetSkillById(id), "the skill of the cast");
  Post(UserDataAction::ChangeCoin, {Query::Pair("coin", row.GetValue()), "source=skill"});
  Post(UIAction::ShowAddCoinFx, {Query::Pair("id", id)});
}

}  // namespace Core
