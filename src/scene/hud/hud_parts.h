// The builders of the HUD's parts. Each adds its nodes and hands them to the HUD.
#pragma once

#include "scene/hud/hud_layout.h"
#include "ui/hud/game_play_hud.h"
#include "ui/view_type.h"

namespace scene {

// Coins and star bar, moves and goals, ladder and combo bar.
void BuildCounters(Node& parent, Core::GamePlayHUD& hud, const HudLayout& layout);
void BuildSkillRow(Node& parent, Core::GamePlayHUD& hud, const HudLayout& layout);
void BuildSkillGuide(Node& parent, Core::GamePlayHUD& hud, const HudLayout& layout);
void BuildWinCount(Node& parent, Node& meters, Core::GamePlayHUD& hud, const HudLayout& layout);
void BuildSettings(Node& parent, Core::GamePlayHUD& hud);
void BuildOutOfMoves(Node& parent, Core::GamePlayHUD& hud);
void BuildCardPanel(Node& parent, Core::GamePlayHUD& hud);

// Answers the names of the templates, all of which are pooled.
std::vector<std::string> RegisterHudPools();

// The node goes when the tutorial of `hide` starts. It comes back when that of `show` reveals its next
// element, in the order of building, or else after the last tutorial.
void TagForTutorials(Node& node, Core::UITag hide, Core::UITag show);

// Runs a look that follows the HUD's state, late in every frame.
class Follow : public Component {
 public:
  explicit Follow(std::function<void()> update) : _update(std::move(update)) {}

 protected:
  void OnLateFrame() override { _update(); }

 private:
  std::function<void()> _update;
};

}  // namespace scene
