// The skills a player can cast on the board; query strings carry them by name.
#pragma once

#include "core/enum_names.h"

namespace Core {

NAMED_ENUM(Skill, None, Undo, Swap, Shuffle, GainOne, FiveMove, AddCoin);

}  // namespace Core
