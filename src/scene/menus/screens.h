// The builders of the screens outside a level. Each fills the root of a template, or a node of the scene.
#pragma once

#include "engine/scene/node.h"

namespace scene {

// The height that the tab bar covers at the bottom of every page.
inline constexpr float TabBarHeight = 140;

void BuildSplash(engine::Node& root);
void BuildLoading(engine::Node& root);
void BuildMapPage(engine::Node& root);
void BuildLeaderboardPage(engine::Node& root);
void BuildHomePage(engine::Node& root);
void BuildTeamPage(engine::Node& root);
void BuildSettingsPage(engine::Node& root);
void BuildResultPage(engine::Node& root);
void BuildTabBar(engine::Node& root);

}  // namespace scene
