// The HUD's count of a win: leftover moves and unused charges turn into coins.
#include <algorithm>
#include <cmath>

#include "board/board_object.h"
#include "board/star_reward_handler.h"
#include "engine/scene/routines.h"
#include "services/analytics_manager.h"
#include "ui/hud/game_play_hud.h"
#include "ui/hud/hud_support.h"
#include "ui/view_type.h"

namespace Core {

using namespace hud;

namespace {

// Seconds between launches within one row. The moves and each skill's charges are separate rows
// that run side by side.
constexpr float TailInterval = 0.25f;

struct MoveReward {
  int Factor = GamePlayHUD::BuiltInRewardFactor;
};

void SpawnCollectEffect(const std::string& nameFx, Vec2 des, float desSpawnTime) {
  ObjectToPool& effect = Pools().GetPoolObject(nameFx);
  effect.Node().SetWorldPosition(des);
  effect.StartSelfDespawnAfter(desSpawnTime);
}

// The source must come as a finished "key=value" text, since it stands in the list next to the
// built pair.
void Grant(int coins, const char* source) {
  Post(UserDataAction::ChangeCoin, {Query::Pair("coin", coins), source});
}

}  // namespace

int GamePlayHUD::RewardFactor() { return PerRun<MoveReward>().Factor; }

void GamePlayHUD::ReadRewardFactor() {
  PerRun<MoveReward>().Factor = AnalyticsManager::GetConfigIntValue("MoveReward");
}

// With 3 of 8 moves left and a factor of 300, the share is 0.375 and the product 112.5, which
// gives 112. The share is not capped, so more moves than the limit are worth more than the factor.
// A limit of 0 or less pays nothing and avoids the division.
int GamePlayHUD::CalculateTotalRewardCoinPerMove() {
  const int limit = Require(GameDataManager::LevelDefinition(), "the current level").LimitMoves;
  if (limit <= 0) return 0;
  const float share = static_cast<float>(Board().GetMoveLeft()) / static_cast<float>(limit);
  // Halves go to the even neighbour.
  return static_cast<int>(std::lrint(share * static_cast<float>(RewardFactor())));
}

void GamePlayHUD::ShowWinCalculatingAnim() {
  _isFreezeData = true;
  CloseComboCard();
  // The settings would keep the tap that skips from the board's touch layer, and their dialog is drawn over
  // the win screen.
  _anim->SetTrigger("Idle");
  _moveLeft = Board().GetMoveLeft();
  _winCoin = 0;
  _coinWinAmount->SetText(Grouped(0));
  // Stays fixed while _moveLeft falls with each landing; CountCoin takes the difference as the
  // number of the move.
  _movesAtWin = _moveLeft;
  if (_moveLeft <= 0) {
    _moveCoins = 0;
    // With no moves to fly the count is passed over, but ShowWin still pays for the charges.
    return SkipCountCoin();
  }

  _moveCoins = CalculateTotalRewardCoinPerMove();
  // Must be set before the card panel has finished folding: OnCloseComboCardCompleted copies this
  // flag into _isFreezeData, and would otherwise thaw the HUD during the count.
  _isShowWinCalculatingAnim = true;
  ComboProcessAnimWhenWin();
  StartCountRoutine(StartSpawnCollectCoinFx());
  SpawnCollectCoinFxFromSkillInventory();
}

void GamePlayHUD::ComboProcessAnimWhenWin() {
  // 10 moves give 3.5 seconds. 4 would give 1.4, so the floor of 1.5 applies.
  const float duration = std::max(0.35f * static_cast<float>(_moveLeft), 1.5f);
  if (_comboProcess->Fill == 1) {
    _curProcessValue = 0;
    ComboAnim(duration);
  } else {
    _curProcessValue = 1;
    _processTween.Kill();
    _processTween = Sequence(*this)
                        .Then(_comboProcess->FillTo(1, duration).Ease(Easing::Linear))
                        .Then(_comboProcess->FillTo(0, 0.15f).Ease(Easing::Linear));
  }
  // Either branch leaves its tween in _processTween, so the clean-up can kill it along with the
  // flights.
  _lsTweenAnimComboWin.push_back(_processTween);
}

Routine GamePlayHUD::StartSpawnCollectCoinFx() {
  const std::vector<Handle<BoardObject>> pieces = Board().GetOrderingBoardObjs();
  auto next = pieces.begin();
  // A counter of its own, because the label falls as a tail starts, whereas _moveLeft falls only
  // when the coin has landed.
  for (int moves = _moveLeft; moves > 0;) {
    co_await Seconds(TailInterval);
    _moveCount->SetText(Grouped(--moves));
    // With 12 moves and 9 pieces, the last three tails fly to random cells and have no piece to
    // remove.
    const Handle<BoardObject> piece = next != pieces.end() ? *next++ : Handle<BoardObject>();
    DoMoveObj(SpawnTail(), piece, piece ? piece->Node().WorldPosition() : Board().GetRandomCellPos(), true);
  }
}

void GamePlayHUD::SpawnCollectCoinFxFromSkillInventory() {
  for (const SkillDefinition* def : GameDataManager::GetSkillDefinitionStorable())
    if (FindSkillBtn(def->Id))
      StartCountRoutine(SpawnFxColectCoinFromCardSkillInventory(Abilities().ChargesOf(*def), def));
}

Routine GamePlayHUD::SpawnFxColectCoinFromCardSkillInventory(int mountFreeSkill, const SkillDefinition* def) {
  for (; mountFreeSkill > 0; --mountFreeSkill) {
    co_await Seconds(TailInterval);
    const Vec2 button = FindSkillBtn(def->Id)->Node().WorldPosition();
    DoMoveObj(SpawnTail(), {}, button, false);
    // This coin pays for the charge. It leaves together with the tail and does not wait for it.
    SpawnCoinCollectFx(button, [this, def] {
      UpdateTextCostForAllBtn(*def);
      CountCoins(CoinsPerCharge(def->Skill));
    });
  }
}

ObjectToPool& GamePlayHUD::SpawnTail() {
  ObjectToPool& tail = Pools().GetPoolObject(CollectWinCoinTailObjName);
  tail.Node().SetWorldPosition(_moveCount->Node().WorldPosition());
  _lsTailTransform.emplace_back(tail);
  return tail;
}

void GamePlayHUD::DoMoveObj(ObjectToPool& obj, Handle<BoardObject> bObj, Vec2 des, bool isCollectBoardObj) {
  const auto arrive = [this, tail = Handle(obj), bObj, des, isCollectBoardObj] {
    // Taken off the list before it goes back to the pool, or the clean-up could despawn the same
    // tail a second time.
    std::erase(_lsTailTransform, tail);
    tail->SelfDespawn();
    if (bObj) bObj->SelfDespawn();
    // The coin that pays for a charge was launched beside the tail, so this one has no callback
    // and the charge counts once.
    if (!isCollectBoardObj) return SpawnCoinCollectFx(des, nullptr);
    SpawnCollectEffect(CollectWinCoinExplodeObjName, des, 1);
    SpawnCoinCollectFx(des, [this] { CountCoin(); });
  };
  _lsTweenAnimComboWin.push_back(Sequence(*this)
                                     .Then(obj.Node().MoveTo(des, AnimTime() * 1.5f).Ease(Easing::InOutCubic))
                                     .OnComplete(arrive));
}

void GamePlayHUD::SpawnCoinCollectFx(Vec2 spawnPos, std::function<void()> callback) {
  _coinFlights.Launch(spawnPos, 0, _coinWinAnim->Node().WorldPosition(), std::move(callback));
}

void GamePlayHUD::CountCoin() {
  // Lowered first, so that the first landing is counted as move 1: of 10 moves 9 are left, and 10
  // - 9 is passed on.
  --_moveLeft;
  CountCoins(CoinsOfMove(_movesAtWin - _moveLeft));
  if (GameDirector::IsValid()) {
    GameDirector::Instance().StarRewardHandler().CountMoveLeft();
    // The last two stars are earned here, while Render is frozen.
    OnStarRewardChange();
  }
  // Launches do not lower _moveLeft, so the win waits for the last move's coin.
  if (_moveLeft <= 0) StartCountRoutine(ShowWinAfter(0.5f));
}

// Changes only what is displayed. The balance itself is paid in ShowWin, so a grant from here
// would pay twice.
void GamePlayHUD::CountCoins(int coins) {
  _winCoin += coins;
  _coinWinAmount->SetText(Grouped(_winCoin));
  _currentCoinNum += coins;
  _currentCoin->SetText(Grouped(_currentCoinNum));
}

void GamePlayHUD::UpdateTextCostForAllBtn(const SkillDefinition& def) {
  if (SkillBtn* button = FindSkillBtn(def.Id)) button->UpdateTextFxAmountSkillInventory(def);
}

// A skill without a price is worth 0, which ShowWin also uses to tell which buttons to empty.
int GamePlayHUD::CoinsPerCharge(Skill skill) const {
  const auto found = _lsCoinPerSkillInventory.find(skill);
  return found == _lsCoinPerSkillInventory.end() ? 0 : found->second;
}

// Two charges of Swap and one of Shuffle make 2 * 100 + 50 = 250.
int GamePlayHUD::TotalCoinRewardFromCardSkillInventory() const {
  int coins = 0;
  for (const SkillDefinition* def : GameDataManager::GetSkillDefinitionStorable())
    coins += Abilities().ChargesOf(*def) * CoinsPerCharge(def->Skill);
  return coins;
}

int GamePlayHUD::CoinsOfMove(int counted) const {
  // Each move takes its share of what the moves so far are worth, so that all of them add up to the total
  // that the win screen shows, with no coin lost to rounding.
  const auto worthOf = [this](int moves) {
    // 100 coins over 3 moves are worth 33, 66 and 100 so far, so the moves pay 33, 33 and 34. The
    // product is 64-bit so that it cannot overflow, and the divisor is kept above 0.
    return static_cast<std::int64_t>(_moveCoins) * moves / std::max(_movesAtWin, 1);
  };
  return static_cast<int>(worthOf(counted) - worthOf(counted - 1));
}

Routine GamePlayHUD::ShowWinAfter(float seconds) {
  co_await Seconds(seconds);
  // A long row of charges outlasts the moves, and would go on adding to a balance that already holds them.
  StopTWeenSequencePrepareShowWin();
  // This routine is one of _countRoutines and has just been stopped with them, so no co_await may
  // come before this call.
  ShowWin();
}

void GamePlayHUD::StartCountRoutine(Routine routine) {
  if (Node().IsActiveInScene()) engine::Routines::Start(_countRoutines, std::move(routine));
}

// The clean-up goes first, so that no coin still in flight can lower _moveLeft to 0 and show the
// win a second time. The star handler then gets all the moves at once instead of one per landing.
void GamePlayHUD::SkipCountCoin() {
  StopTWeenSequencePrepareShowWin();
  _moveCount->SetText("0");
  GameDirector::Instance().StarRewardHandler().SetCountMoveLeft(Board().GetMoveLeft());
  ShowWin();
}

void GamePlayHUD::StopTWeenSequencePrepareShowWin() {
  // Routines stop before the lists are emptied, since they are what launches new tails.
  engine::Routines::StopAllOf(_countRoutines);
  for (const Tween& tween : std::exchange(_lsTweenAnimComboWin, {})) tween.Kill();
  _coinFlights.StopAll();
  for (const auto& tail : std::exchange(_lsTailTransform, {}))
    if (tail) tail->SelfDespawn();
}

// Pays from the totals and not from what has been counted, so a skipped count gives as much as a
// full one. Both totals are read before anything is posted, so nothing that the posts set off can
// alter them.
void GamePlayHUD::ShowWin() {
  const int moveCoins = _moveCoins;
  const int chargeCoins = TotalCoinRewardFromCardSkillInventory();
  _winCoin = moveCoins + chargeCoins;
  _coinWinAmount->SetText(Grouped(_winCoin));

  // Every charge that coins are paid for is cashed now, also those that the count had no time to fly.
  for (const auto& [id, button] : _skillButtons)
    if (const SkillDefinition* def = Abilities().GetSkillById(id); def && CoinsPerCharge(def->Skill) > 0)
      button->ShowCharges(*def, 0);

  // Thawed before the grants, so that a render they cause can show the new balance.
  _isFreezeData = false;
  Grant(moveCoins, "source=rewardOnMove");
  Grant(chargeCoins, "source=rewardOnSkillInventory");
  _isShowWinCalculatingAnim = false;
  _goalHolder->SetActive(true);
  // A fade still running would bring the hint back after its alpha is set to 0.
  Tweens::KillAllOf(*_tapToSkipGroup);
  _tapToSkipGroup->Alpha = 0;
  Post(UIAction::ShowPopup, {Query::Pair("popup", ViewType::Win)});
}

void GamePlayHUD::ShowTapToSkip() {
  _tapToSkip->SetScale(0);
  _tapToSkipGroup->Alpha = 0;
  _tapToSkipGroup->FadeTo(1, AnimTime()).Ease(Easing::OutQuad);
  _tapToSkip->ScaleTo(1, AnimTime()).Ease(Easing::OutQuad);
}

}  // namespace Core
