/*
 * Builds the records that board objects hold and works out what two of them become when pieces
 * meet. A record starts from a kind or from a level cell, which adds a debuff and a root; merging,
 * absorbing and levelling up then change it in place. The other record is only read, so
 * BoardObject empties the sliding piece afterwards, and it also posts the events.
 */
#include "board/board_object_data.h"

#include <algorithm>

#include "data/game_data_manager.h"

namespace Core {

// Id 0 means no debuff, yet Merge and the cell constructor look it up too, so the definitions need
// an entry for it.
const DebuffDefinition& DebuffOf(int debuffId) {
  return Require(GameDataManager::GetDebuffDefinitionById(debuffId), "debuff " + std::to_string(debuffId));
}

namespace {

const BoardObjectDefinition& KindOf(int objId) {
  return Require(GameDataManager::GetBoardObjById(objId), "board object kind " + std::to_string(objId));
}

}  // namespace

BoardObjectData::BoardObjectData(int value, CellAbility abilities, int debuffId, std::string spriteName,
                                 int debuffLifeValue, int objId, std::string selfDestroyFx,
                                 int debuffCountDown, std::optional<Cell> root)
    : Value(value),
      Abilities(abilities),
      DebuffId(debuffId),
      SpriteName(std::move(spriteName)),
      DebuffLifeValue(debuffLifeValue),
      ObjId(objId),
      SelfDestroyFx(std::move(selfDestroyFx)),
      DebuffCountDown(debuffCountDown),
      Root(root) {}

BoardObjectData::BoardObjectData(const BoardObjectDefinition& kind)
    : Value(kind.Value),
      Abilities(kind.GetAbilitiesInBit()),
      SpriteName(kind.SpriteName),
      ObjId(kind.Id),
      SelfDestroyFx(kind.SelfDestroyFx) {}

BoardObjectData::BoardObjectData(const CellDefinition& cell) {
  const BoardObjectDefinition& kind = KindOf(cell.BoardObjectId);
  const DebuffDefinition& debuff = DebuffOf(cell.DebuffId);
  Abilities = kind.GetAbilitiesInBit();
  DebuffId = cell.DebuffId;
  // An obstacle that carries its own debuff, a puddle say, is as strong as the debuff has lives. A fuse is
  // the exception: the pufferfish keeps its kind's strength and counts down instead.
  const bool strengthFromDebuff =
      cell.DebuffId >= 1 && !IsHaveAbility(CellAbility::AutoDestroy) && IsHaveAbility(debuff.Ability);
  // With a debuff of 3 lives on a kind of value 1, the record starts at 3 if the strength comes
  // from the debuff, otherwise at 1.
  Value = strengthFromDebuff ? debuff.LifeValue : kind.Value;
  SpriteName = kind.SpriteName;
  SelfDestroyFx = kind.SelfDestroyFx;
  DebuffLifeValue = debuff.LifeValue;
  DebuffCountDown = debuff.CountDownValue;
  ObjId = cell.BoardObjectId;
  Root = cell.Root;
}

BoardObjectData BoardObjectData::Empty() {
  const BoardObjectDefinition* empty = GameDataManager::GetEmptyBoardObjectDefinition();
  return empty ? BoardObjectData(*empty) : BoardObjectData();
}

void BoardObjectData::Merge(const BoardObjectData& other) {
  Abilities |= other.Abilities;
  if (DebuffId == 0) DebuffId = other.DebuffId;
  DebuffLifeValue = std::max(DebuffLifeValue, other.DebuffLifeValue);
  // Checked after the debuff is taken over, so a lock brought by the other piece also holds. Value
  // and kind then stay; without a lock, 4 and 4 make 8 and the next kind is looked up.
  if (DebuffOf(DebuffId).IsHaveAttribute(DebuffAtts::IsLockLvlUp)) return;
  Value += other.Value;
  GameDataManager::TryGetNextMergeObjId(ObjId, ObjId);
}

void BoardObjectData::Absorb(const BoardObjectData& other) {
  Value = other.Value;
  // Replaced, not united as in Merge, so the obstacle's own abilities do not pass to the piece.
  Abilities = other.Abilities;
  DebuffId = other.DebuffId;
  DebuffLifeValue = std::max(DebuffLifeValue, other.DebuffLifeValue);
  // The piece keeps its kind, or it would grow from the obstacle's kind, or from the empty one.
  ObjId = other.ObjId;
}

void BoardObjectData::LevelUp() {
  Value *= 2;
  GameDataManager::TryGetNextMergeObjId(ObjId, ObjId);
}

std::string BoardObjectData::ToString() const {
  return "(" + std::to_string(Value) + "," + FlagNames(Abilities) + ")";
}

}  // namespace Core
