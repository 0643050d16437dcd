// The enumerations that content records are described with.
#pragma once

#include <concepts>

#include "core/enum_names.h"

namespace Core::inline GameTypes {

// In both sets of flags the empty combination is None, which is 1 and not 0.
NAMED_ENUM(CellAbility, None = 1, Merge = 2, Block = 4, Movable = 8, Selectable = 16, Breakable = 32,
           Water = 64, Chain = 128, Smoke = 256, AutoDestroy = 512, Bomb = 1024, NotInteractable = 2048,
           BlockHorizon = 4096, BlockVertical = 8192, DestroyByMergeNearBy = 16384);
NAMED_ENUM(DebuffAtts, None = 1, IsLockLvlUp = 2, IsLockMove = 4, IsDestroyNearBy = 8);

NAMED_ENUM(CellType, Empty, Invisible);
NAMED_ENUM(GoalType, BoardObject, DebuffFx, Enviroment);
NAMED_ENUM(SkillCostTemplate, Normal, FiveMove, Swap, Shuffle, GainOne);

template <class T>
concept FlagSet = std::same_as<T, CellAbility> || std::same_as<T, DebuffAtts>;

template <FlagSet T>
constexpr T operator|(T a, T b) {
  return static_cast<T>(static_cast<int>(a) | static_cast<int>(b));
}
template <FlagSet T>
constexpr T operator&(T a, T b) {
  return static_cast<T>(static_cast<int>(a) & static_cast<int>(b));
}
template <FlagSet T>
constexpr T& operator|=(T& a, T b) {
  return a = a | b;
}

// Every bit of `flags` is in `set`.
template <FlagSet T>
constexpr bool HasFlags(T set, T flags) {
  return (set & flags) == flags;
}

// "Merge, Block" for a combination; the number when one of its bits has no name.
template <FlagSet T>
std::string FlagNames(T set) {
  std::string names;
  int unnamed = static_cast<int>(set);
  for (const EnumNames::Entry& flag : NamesOf(set).Entries) {
    if (!(unnamed & flag.Value)) continue;
    names += (names.empty() ? "" : ", ") + flag.Name;
    unnamed &= ~flag.Value;
  }
  return unnamed == 0 && !names.empty() ? names : std::to_string(static_cast<int>(set));
}

}  // namespace Core::inline GameTypes
