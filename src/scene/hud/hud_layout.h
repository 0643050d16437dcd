// Where the HUD's rows stand on this screen, and the pieces that the HUD, win screen and tutorials share.
#pragma once

#include "scene/kit/kit.h"

namespace scene {

// Distances in canvas units, from the top edge unless said otherwise.
struct HudLayout {
  static constexpr float Width = 800;
  static constexpr float LadderWidth = 424;
  static constexpr float ComboWidth = 330;
  static constexpr float MeterGap = 14;

  HudLayout();

  float Height;
  // The outer edges of the pool's rim, and the pool's middle.
  float BoardTop;
  float BoardBottom;
  float BoardMiddle;
  // The middles of the rows: coins and stars, moves and goals, ladder and combo bar.
  float StatusRow;
  float GoalRow;
  float MeterRow;
  // From the bottom edge.
  float SkillRow;
  // A squat screen leaves less room above and below the pool than the rows need at their full size.
  float TopScale;
  float SkillScale;

  // An empty box across the screen, whose middle is `y` from the top.
  static Node& Row(Node& parent, std::string name, float y, float height);
  // One of the upper rows, at their scale.
  Node& TopRow(Node& parent, std::string name, float y, float height) const;
  // Where a point that stands `x` from the middle of an upper row at full size stands at their scale, from
  // the left edge.
  float TopX(float x) const { return Width / 2 + x * TopScale; }
};

inline const Sprite& HudSprite(std::string_view name) { return Atlas::Load("Hud").Get(name); }
inline const Sprite& EffectSprite(std::string_view name) { return Atlas::Load("Effects").Get(name); }

inline kit::Part<Image> HudPicture(Node& parent, std::string_view name) {
  return kit::Picture(parent, HudSprite(name));
}

// The icon of a goal, fitted into a square. An overlay of a pebble or a ground tile is drawn for the board,
// and all but vanishes on a light plate, so a dark socket stands behind those.
kit::Part<Image> GoalIcon(Node& parent, float size);

// A layer that starts unseen and lets the pointer through.
kit::Part<Group> HiddenLayer(Node& parent, std::string name);
// The balance, in the same corner on every screen that shows it.
kit::Part<Label> BalancePill(Node& parent, const HudLayout& layout);

}  // namespace scene
