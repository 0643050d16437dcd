#include "scene/hud/hud_layout.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"

namespace scene {

namespace {

// The board and the camera's view of it, in world units.
constexpr float PoolHalfSize = 2.8f + 0.25f;
constexpr float PoolDrop = 0.85f;
constexpr Vec2 SmallestView{6.1875f, 11};

// What the three upper rows need when they stand close together.
constexpr float TightRows = 316;

}  // namespace

HudLayout::HudLayout() {
  const Vec2 screen = PerRun<Screen>().Size();
  Height = Width * screen.y / screen.x;
  const float unit = std::min(Width / SmallestView.x, Height / SmallestView.y);
  BoardMiddle = Height / 2 + PoolDrop * unit;
  BoardTop = BoardMiddle - PoolHalfSize * unit;
  BoardBottom = BoardMiddle + PoolHalfSize * unit;

  const float spare = std::max(BoardTop - TightRows, 0.f);
  StatusRow = 50 + std::min(spare * 0.1f, 30.f);
  MeterRow = BoardTop - 38 - std::min(spare * 0.1f, 24.f);
  GoalRow = std::max((StatusRow + MeterRow) / 2, MeterRow - 190);
  const float below = Height - BoardBottom;
  SkillRow = std::max(below / 2 + 12, 92.f);
}

Node& HudLayout::Row(Node& parent, std::string name, float y, float height) {
  return parent.AddChild(std::move(name)).SetSize({Width, height}).At(Anchor::Top, {0, -y});
}

kit::Part<Group> HiddenLayer(Node& parent, std::string name) {
  const auto layer = kit::Layer(parent, std::move(name));
  layer->Alpha = 0;
  layer->SetTakesInput(false);
  return layer;
}

kit::Part<Label> BalancePill(Node& parent, const HudLayout& layout) {
  return kit::CoinPill(parent, 216).At(Anchor::TopLeft, {138, -layout.StatusRow});
}

}  // namespace scene
