// What one cell holds. Slides, merges and swaps move these records between board objects that stay put.
#pragma once

#include <optional>
#include <string>

#include "board/cell.h"
#include "data/definitions/content_enums.h"

namespace Core {

inline namespace GameTypes {
struct BoardObjectDefinition;
struct CellDefinition;
struct DebuffDefinition;
}  // namespace GameTypes

// The debuff kind of that id, which a record must name only when the kind exists.
const DebuffDefinition& DebuffOf(int debuffId);

struct BoardObjectData {
  BoardObjectData() = default;
  // From the nine fields in their order. The game builds its records from kinds and cells, never from this.
  BoardObjectData(int value, CellAbility abilities, int debuffId, std::string spriteName, int debuffLifeValue,
                  int objId, std::string selfDestroyFx, int debuffCountDown, std::optional<Cell> root);
  explicit BoardObjectData(const BoardObjectDefinition& kind);
  explicit BoardObjectData(const CellDefinition& cell);

  static BoardObjectData Empty();

  // A piece's number, 0 for an empty cell, or an obstacle's remaining strength.
  int Value = 0;
  CellAbility Abilities{};
  // 0 for none.
  int DebuffId = 0;
  std::string SpriteName;
  // The merges or hits left before the debuff wears off.
  int DebuffLifeValue = 0;
  // The id of its kind.
  int ObjId = 0;
  std::string SelfDestroyFx;
  // The moves left before an auto-destroying object goes off.
  int DebuffCountDown = 0;
  // The bottom-left cell of an object that covers several.
  std::optional<Cell> Root;

  bool IsHaveAbility(CellAbility ability) const { return HasFlags(Abilities, ability); }
  bool IsMergeObj() const { return IsHaveAbility(CellAbility::Merge) && Value > 0; }
  // A plain piece: one without a debuff.
  bool IsNormalMergeObj() const { return IsMergeObj() && DebuffId == 0; }

  // This is the piece that stays.
  void Merge(const BoardObjectData& other);
  // This is the obstacle whose cell the piece `other` takes over.
  void Absorb(const BoardObjectData& other);
  void LevelUp();

  // Records are equal when they would look alike to a merge; debuffs and kinds do not count.
  bool operator==(const BoardObjectData& other) const {
    return Value == other.Value && Abilities == other.Abilities;
  }
  int GetHashCode() const { return Value + static_cast<int>(Abilities); }
  // The larger value sorts first.
  int CompareTo(const BoardObjectData& other) const { return (Value < other.Value) - (Value > other.Value); }
  std::string ToString() const;
};

}  // namespace Core
