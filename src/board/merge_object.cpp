// The rules of pieces, obstacles and empty cells. Their drawing is in merge_object_view.cpp.
#include "board/merge_object.h"

#include "core/events/events.h"

namespace Core {

bool MergeObject::CanMergable(const BoardObject& bObj) const {
  const bool bothCarryDebuffs = DebuffId() != 0 && bObj.DebuffId() != 0;
  return Value() == bObj.Value() && CanUpgrade() && bObj.CanUpgrade() && IsHaveAbility(CellAbility::Merge) &&
         bObj.IsHaveAbility(CellAbility::Merge) && Abilities() == bObj.Abilities() && !bothCarryDebuffs;
}

bool MergeObject::CanInteractable(const BoardObject& bObj) const {
  if (IsHaveAbility(CellAbility::NotInteractable) || bObj.IsHaveAbility(CellAbility::NotInteractable))
    return false;
  // A piece meets an obstacle, and exactly one of them has a debuff to pass on.
  if (IsMergeObj() == bObj.IsMergeObj()) return false;
  return (DebuffId() > 0 && bObj.DebuffId() == 0) || (bObj.DebuffId() > 0 && DebuffId() == 0);
}

void MergeObject::WasHitted(BoardObject& bObj) {
  if (CanMergable(bObj)) {
    Merge(bObj);
    return;
  }
  if (bObj.IsMergeObj()) {
    CheckAndApplyDebuffTo(bObj);
  } else if (IsMergeObj()) {
    bObj.CheckAndApplyDebuffTo(*this);
  }
  // A sliding obstacle that hits a piece stays where it is; a piece settles in the obstacle's cell.
  if (bObj.IsMergeObj()) AbsorbObstacle(bObj);
}

void MergeObject::AfterMovedObj() {
  if (IsHaveAbility(CellAbility::AutoDestroy)) --_data.DebuffCountDown;
}

void MergeObject::RefreshCountDownStatus() {
  if (!IsHaveAbility(CellAbility::AutoDestroy)) {
    ShowCountDown(0);
    return;
  }
  ShowCountDown(_data.DebuffCountDown);
  if (_data.DebuffCountDown != 0) return;
  Post(BoardAction::DestroyNearBy, {Query::Pair("row", Cell().Row), Query::Pair("col", Cell().Col),
                                    Query::Pair("fx", _data.SelfDestroyFx)});
  Empty();
}

}  // namespace Core
