// What content must be like for a board to be built from it. Each check throws a StoreError with the reason.
#pragma once

#include <functional>

#include "data/definitions/board_object_definition.h"
#include "data/definitions/debuff_definition.h"
#include "data/definitions/level_definition.h"

namespace Core {

inline constexpr int LargestBoardSize = 16;

void CheckKinds(const std::vector<BoardObjectDefinition>& kinds);
void CheckKinds(const std::vector<DebuffDefinition>& kinds);

// Whether the list of that type has a kind with that id.
using KindLookup = std::function<bool(GoalType type, int id)>;
// Unknown sprite names pass, and so does a refill that drops nothing.
void CheckLevel(const LevelDefinition& level, const KindLookup& hasKind);

}  // namespace Core
