// The identities of the screens, and the tags of the elements that the tutorials reveal.
#pragma once

#include "core/enum_names.h"

namespace Core {

// UI actions carry these by name.
NAMED_ENUM(ViewType, None, Loading, Home, Setting, Result, HUDMain, HUDPlay, Map, Store, Team, Leaderboard,
           PopupLevelInfo, PopupLoseInfo, Win, PopupQuitGame, PopupShop);

NAMED_ENUM(UITag, NUX_1, NUX_2);

}  // namespace Core
