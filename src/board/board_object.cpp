// The rules side of a board object: what it does with the record it holds. Its drawing is in
// board_object_view.cpp.
#include "board/board_object.h"

#include <algorithm>

#include "core/events/events.h"
#include "core/game_controller.h"
#include "data/game_data_manager.h"

namespace Core {

void BoardObject::SetBoardObjectData(BoardObjectData data) {
  _data = std::move(data);
  // A record put back by an undo, a shuffle, a swap or the refresh may be of another size than the last one:
  // a wreck that comes back is drawn across its cells again.
  RefreshHomePosition();
}

bool BoardObject::IsAffectedByMergeNearBy() const {
  return IsHaveAbility(CellAbility::DestroyByMergeNearBy) && DebuffId() > 0;
}

// The root recorded in the data counts only for a kind wider or taller than one cell. An unknown
// kind is treated as a one-cell object.
Core::Cell BoardObject::RootCell() const {
  if (!_data.Root) return _cell;
  const BoardObjectDefinition* kind = GameDataManager::GetBoardObjById(ObjId());
  const bool isLarge = kind && (kind->Size.Width > 1 || kind->Size.Height > 1);
  return isLarge ? *_data.Root : _cell;
}

bool BoardObject::CanMove() const {
  if (!IsHaveAbility(CellAbility::Movable)) return false;
  return DebuffId() <= 0 || !DebuffOf(DebuffId()).IsHaveAttribute(DebuffAtts::IsLockMove);
}

// Value 0 alone is not enough: while _canUpgrade is false, as it is right after Initialize or an
// absorption, the cell does not count as empty.
bool BoardObject::IsEmpty() const { return IsHaveAbility(CellAbility::Merge) && Value() == 0 && _canUpgrade; }

bool BoardObject::IsBlock(BoardMove move) const {
  if (IsHaveAbility(CellAbility::Block)) return true;
  const bool isSideways = move.DeltaRow == 0;
  return IsHaveAbility(isSideways ? CellAbility::BlockHorizon : CellAbility::BlockVertical);
}

void BoardObject::Merge(BoardObject& bObj) {
  // These are read before the records change, because the merge may raise this value and take over
  // the other debuff, and Empty then wipes the other record.
  const int valueBefore = Value();
  const bool hadDebuff = DebuffId() > 0;
  const bool otherHadDebuff = bObj.DebuffId() > 0;

  _data.Merge(bObj._data);
  _canUpgrade = false;
  bObj.Empty();

  if (_data.DebuffId != 0) {
    // The merged record already has the larger life of the two, and the merge costs one. Lives 2
    // and 1 leave 1, so the debuff stays; lives 1 and 0 leave 0, so it goes. The count sent is 2
    // when both pieces carried a debuff and 1 when one did.
    _data.DebuffLifeValue = std::max(_data.DebuffLifeValue - 1, 0);
    if (_data.DebuffLifeValue == 0) RemoveDebuff(int(otherHadDebuff) + int(hadDebuff));
  }
  // A debuff that locks levelling leaves the value unchanged, so no MergeAt is posted although
  // bObj is used up. The id sent is the kind after the merge.
  if (Value() > valueBefore)
    Post(BoardAction::MergeAt,
         {Query::Pair("row", _cell.Row), Query::Pair("col", _cell.Col), Query::Pair("id", ObjId())});
}

void BoardObject::AbsorbObstacle(BoardObject& bObj) {
  _data.Absorb(bObj._data);
  _canUpgrade = false;
  bObj.Empty();
}

void BoardObject::SwapTo(BoardObject& desObj) {
  BoardObjectData mine = CloneData();
  SetBoardObjectData(desObj.CloneData());
  desObj.SetBoardObjectData(std::move(mine));
}

void BoardObject::Empty() {
  if (GameDataManager::GetEmptyBoardObjectDefinition()) _data = BoardObjectData::Empty();
  if (_count) _count->SetText("");
  _cellFx = nullptr;
  RefreshHomePosition();
}

void BoardObject::RemoveDebuff(int count) {
  // Posted before the fields are cleared, since the event carries the debuff's id.
  Post(BoardAction::CollectDebuff, {Query::Pair("row", _cell.Row), Query::Pair("col", _cell.Col),
                                    Query::Pair("count", count), Query::Pair("id", DebuffId())});
  _data.DebuffId = 0;
  _data.DebuffLifeValue = 0;
  _data.DebuffCountDown = 0;
  _cellFx = nullptr;
}

bool BoardObject::RemoveDebuffLife() {
  if (DebuffId() == 0) return false;
  // Life 2 drops to 1 and gives false; life 1 drops to 0 and gives true. The debuff id stays set,
  // so clearing it is left to RemoveDebuff.
  const bool wornOut = _data.DebuffLifeValue < 2;
  _data.DebuffLifeValue = std::max(_data.DebuffLifeValue - 1, 0);
  return wornOut;
}

void BoardObject::ApplyAbilityTo(BoardObject& bObj, int debuffId, int debuffLifeValue, int debufCountDown) {
  bObj._data.DebuffId = debuffId;
  bObj._data.DebuffLifeValue = debuffLifeValue;
  bObj._data.DebuffCountDown = debufCountDown;
  bObj._data.SelfDestroyFx.clear();
  // A breakable source that is no merge piece pays one strength for each debuff it hands on.
  if (IsHaveAbility(CellAbility::Breakable) && !IsHaveAbility(CellAbility::Merge)) BreakObj();
}

void BoardObject::CheckAndApplyDebuffTo(BoardObject& bObj) {
  // A debuff that bObj already carries is never overwritten.
  if (DebuffId() < 1 || bObj.DebuffId() != 0) return;
  if (!IsHaveAbility(DebuffOf(DebuffId()).Ability)) return;
  ApplyAbilityTo(bObj, DebuffId(), _data.DebuffLifeValue, _data.DebuffCountDown);
}

void BoardObject::BreakObj() {
  const int strength = Value();
  _data.Value = std::max(strength - 1, 0);
  // Tests the strength before the hit: 2 becomes 1 and the object stands, while 1 becomes 0 and it
  // is emptied and shrinks away.
  if (strength > 1) return;
  Empty();
  const float seconds = GameController::GameSpeed() * 0.5f;
  _shrinkTween.Kill();
  Node().SetScale(HomeScale());
  _shrinkTween = Node().ScaleTo(0, seconds).Delay(0.1f).Ease(GameController::MergeEaseType());
}

}  // namespace Core
