#include "engine/canvas/mask.h"
#include "scene/kit/motion.h"
#include "scene/menus/pager_order.h"
#include "scene/menus/scenery.h"
#include "scene/menus/screens.h"
#include "ui/menu/map_view.h"

namespace scene {
namespace {

struct Shore {
  const char* Picture;
  const char* Name;
  // Of its signboard, from the picture's centre.
  Vec2 Sign;
};

constexpr int LevelsPerShore = 20;
// From the bottom of the map to its top.
constexpr Shore Shores[] = {
    {"shore-cove", "Sunny Cove", {175, -60}}, {"shore-reef", "Coral Reef", {-205, 90}},
    {"shore-grove", "Kelp Grove", {215, 60}}, {"shore-wharf", "Old Wharf", {-205, 150}},
    {"shore-floe", "Ice Floe", {220, 50}},    {"shore-moon", "Moon Pool", {-190, -170}},
};

void AddSignboard(Node& picture, const Shore& shore, int firstLevel) {
  Node& sign = kit::Panel(picture, "panel-card", {290, 132}).At(Anchor::Center, shore.Sign).Node();
  kit::Text(sign, shore.Name, kit::Body(40), {250, 52}).At(0, 25);
  const std::string levels =
      std::to_string(firstLevel) + " - " + std::to_string(firstLevel + LevelsPerShore - 1);
  kit::Text(sign, "Levels " + levels, kit::Body(26, kit::Teal), {250, 36}).At(0, -18);
  kit::Picture(sign, MenuSprite("buoy")).At(Anchor::TopLeft, {10, -10}).Scaled(0.7f);
  sign.Add<kit::Sway>(kit::Swing{.Shift = {0, 4}, .Degrees = 1.2f, .Period = 4, .Phase = firstLevel / 70.f});
}

Node& AddCoast(Node& viewport) {
  Node& coast = viewport.AddChild("Coast").At(Anchor::Bottom).SetPivot(Anchor::Bottom);
  float height = 0;
  int firstLevel = 1;
  for (const Shore& shore : Shores) {
    Node& picture = kit::Picture(coast, MenuSprite(shore.Picture)).Node();
    // Each overlaps the one below a little, so that no seam shows at any scroll position.
    height -= height > 0 ? 2 : 0;
    picture.At(Anchor::Bottom, {0, height + picture.Size().y / 2});
    height += picture.Size().y;
    AddSignboard(picture, shore, firstLevel);
    firstLevel += LevelsPerShore;
  }
  kit::Picture(coast, MenuSprite("sailboat"))
      .At(Anchor::Bottom, {70, TabBarHeight + 70})
      .Node()
      .Add<kit::Sway>(kit::Swing{.Shift = {0, 3}, .Degrees = 5});
  // As wide as the page to the bit: a content that is any narrower would hand every drag to the pager.
  return coast.Span(Anchor::BottomLeft, Anchor::BottomRight, {0, height});
}

}  // namespace

void BuildMapPage(Node& root) {
  auto& map = AddPage<Core::MapView>(root, Core::ViewType::Map);
  Node& viewport = root.AddChild("Scroll").Stretch();
  viewport.Add<Mask>();
  // The night sky and the shallows go on beyond the ends, for when the coast is pulled past them.
  kit::Shade(viewport, Color::Hex(0x141A4A)).Node().Span(Anchor::Left, Anchor::TopRight);
  kit::Shade(viewport, Color::Hex(0x6FE0D8)).Node().Span(Anchor::BottomLeft, Anchor::Right);

  auto& scroll = viewport.Add<Core::NestedScrollRect>();
  scroll.Content = AddCoast(viewport);
  scroll.Horizontal = false;
  scroll.ChainOptions = Core::ChainOption::InvokeParent;
  scroll.IgnoreSelfRatioThreshold = {0.04f, 0};
  scroll.IgnoreParentRatioThreshold = {0, 0.025f};
  map._nestedScroll = scroll;
}

}  // namespace scene
