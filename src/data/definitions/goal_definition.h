// One goal of a level: how many of which kind are to be collected.
#pragma once

#include <string>

#include "data/definitions/content_enums.h"

namespace Core::inline GameTypes {

struct GoalDefinition {
  GoalType Type = GoalType::BoardObject;
  int Id = -1;
  int Amount = 9999;

  // The sprite of the kind that it counts; null when there is no such kind.
  const Sprite* GetSprite() const;

  GoalDefinition Clone() const { return *this; }
  // Goals are equal when they count the same thing, whatever their amounts.
  bool operator==(const GoalDefinition& other) const { return Type == other.Type && Id == other.Id; }
  int GetHashCode() const { return static_cast<int>(Type) + Id; }
  std::string ToString() const { return NameOf(Type) + ": " + std::to_string(Id); }
};

}  // namespace Core::inline GameTypes
