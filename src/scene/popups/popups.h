// The builders of the dialogs' templates.
#pragma once

#include "engine/scene/node.h"

namespace scene {

void BuildLevelInfoPopup(engine::Node& root);
void BuildLosePopup(engine::Node& root);
void BuildQuitPopup(engine::Node& root);
void BuildShopPopup(engine::Node& root);
// One goal of the level and lose dialogs.
void BuildInfoItem(engine::Node& root);

}  // namespace scene
