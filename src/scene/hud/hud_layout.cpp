#include "scene/hud/hud_layout.h"

#include <algorithm>

#include "board/board_controller.h"
#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"
#include "scene/board/board_scene.h"
#include "scene/hud/hud_parts.h"

namespace scene {

namespace {

// The board and the camera's view of it, in world units.
constexpr float PoolDrop = Core::BoardController::DefaultMaginTop;
constexpr Vec2 SmallestView{ShownWidth, 2 * Core::BoardController::OrthographicSizeDefault};

// What the three upper rows need when they stand close together, from the top edge to the pool's rim. The
// bottom of the status row, the top and bottom of the moves' buoy and the top and bottom of the meters stand
// that far from their rows' middles, and a gap apart.
constexpr float TightRows = 370;
constexpr float StatusBelow = 44, BuoyAbove = 80, BuoyBelow = 88, MetersAbove = 48, MetersBelow = 40;
constexpr float RowGap = 8, RimGap = 6;
// The skill buttons, from the top of a dish to the bottom of its price tag, and a margin above and below.
constexpr float SkillsAbove = 68, SkillsBelow = 84, SkillMargin = 10;

}  // namespace

HudLayout::HudLayout() {
  const Vec2 screen = PerRun<Screen>().Size();
  Height = Width * screen.y / screen.x;
  const float unit = std::min(Width / SmallestView.x, Height / SmallestView.y);
  BoardMiddle = Height / 2 + PoolDrop * unit;
  BoardTop = BoardMiddle - PoolHalfWidth * unit;
  BoardBottom = BoardMiddle + PoolHalfWidth * unit;

  TopScale = std::min(1.f, BoardTop / TightRows);
  const float u = TopScale;
  const float spare = std::max(BoardTop - TightRows, 0.f);
  StatusRow = 50 * u + std::min(spare * 0.1f, 30.f);
  MeterRow = BoardTop - (MetersBelow + RimGap) * u - std::min(spare * 0.1f, 24.f);
  GoalRow = std::clamp(std::max((StatusRow + MeterRow) / 2, MeterRow - 190 * u),
                       StatusRow + (StatusBelow + RowGap + BuoyAbove) * u,
                       MeterRow - (MetersAbove + RowGap / 2 + BuoyBelow) * u);

  const float below = Height - BoardBottom;
  SkillScale = std::min(1.f, below / (SkillsAbove + SkillsBelow + 2 * SkillMargin));
  SkillRow = below / 2 + (SkillsBelow - SkillsAbove) / 2 * SkillScale;
}

Node& HudLayout::TopRow(Node& parent, std::string name, float y, float height) const {
  return Row(parent, std::move(name), y, height).SetScale(TopScale);
}

Node& HudLayout::Row(Node& parent, std::string name, float y, float height) {
  return parent.AddChild(std::move(name)).SetSize({Width, height}).At(Anchor::Top, {0, -y});
}

kit::Part<Image> GoalIcon(Node& parent, float size) {
  Node& holder = parent.AddChild("Goal").SetSize(Vec2{size});
  const auto socket = kit::Icon(holder, "round-teal", size * 0.92f).Named("Socket").Hidden();
  // A ground tile fills its square, and so stands within the socket's rim.
  Node& inset = holder.AddChild("Inset").Stretch();
  const auto icon = kit::Icon(inset, nullptr, size);
  holder.Add<Follow>([socket, &inset, icon, shown = static_cast<const Sprite*>(nullptr)]() mutable {
    // The icon pops as its count ticks, and its socket with it.
    socket.Node().SetScale(icon.Node().Scale());
    // Looked up again only when the goal shows another sprite; none shows with no socket, at full size.
    const Sprite* sprite = icon->Sprite;
    if (sprite == shown) return;
    shown = sprite;
    const bool isDebuff = sprite && Atlas::Load("Status").Find(sprite->Name) == sprite;
    const bool isGround = sprite && Atlas::Load("Ground").Find(sprite->Name) == sprite;
    socket.Node().SetActive(isDebuff || isGround);
    inset.SetScale(isGround ? 0.62f : 1);
  });
  return {*icon, holder};
}

kit::Part<Group> HiddenLayer(Node& parent, std::string name) {
  const auto layer = kit::Layer(parent, std::move(name));
  layer->Alpha = 0;
  layer->SetTakesInput(false);
  return layer;
}

kit::Part<Label> BalancePill(Node& parent, const HudLayout& layout) {
  return kit::CoinPill(parent, 216)
      .At(Anchor::TopLeft, {layout.TopX(138 - HudLayout::Width / 2), -layout.StatusRow})
      .Scaled(layout.TopScale);
}

}  // namespace scene
