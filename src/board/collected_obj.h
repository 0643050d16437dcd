// One hit on a goal, waiting for the end of the step to fly to the HUD.
#pragma once

#include <functional>

#include "board/cell.h"
#include "core/prelude.h"
#include "data/definitions/goal_definition.h"

namespace Core {

struct CollectedObj {
  GoalDefinition GoalDef;
  Core::Cell Cell;

  // Flies the goal's icon from `pos` to its place on the HUD. `callback` follows in a later frame in any
  // case, also when there is nothing to fly or nowhere to fly to.
  void Collect(Vec2 pos, Vec2 scale, float delay, std::function<void()> callback) const;

  bool operator==(const CollectedObj& other) const { return Cell == other.Cell; }
  int GetHashCode() const { return 2 * static_cast<int>(std::hash<Core::Cell>{}(Cell)); }
  std::string ToString() const { return Cell.ToString(); }
};

}  // namespace Core
