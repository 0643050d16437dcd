/*
 * Builds the tab bar with one button for each page of the pager, and a state machine that shows
 * which is chosen. AddTab makes a button and keeps handles to its moving pieces; Raise turns those
 * into a clip for one chosen tab. Each state plays such a clip, entered by the trigger that the
 * HUD names for the page. Designs and PagerOrder are read with the same index, so their orders
 * have to agree.
 */
#include "scene/kit/add_view.h"
#include "scene/menus/pager_order.h"
#include "scene/menus/scenery.h"
#include "scene/menus/screens.h"
#include "ui/menu/main_hud.h"

namespace scene {
namespace {

using Core::MainHUD;

struct TabDesign {
  const char* Name;
  const char* Icon;
  // Which of the HUD's handles receives the button, so that one loop can fill all five.
  Handle<Button> MainHUD::*Field;
};

// In the order of the pager's pages.
constexpr TabDesign Designs[] = {{"Map", "tab-map", &MainHUD::_btnMap},
                                 {"Leaderboard", "tab-leaderboard", &MainHUD::_btnLeaderBoard},
                                 {"Home", "tab-home", &MainHUD::_btnHome},
                                 {"Team", "tab-team", &MainHUD::_btnTeam},
                                 {"Settings", "tab-settings", &MainHUD::_btnSetting}};
// Catches a page without a tab, but not two that are swapped: then a tab would rise for the wrong
// page.
static_assert(std::size(Designs) == PagerOrder.size());

constexpr float TabWidth = 158;
constexpr float RiseSeconds = 0.28f;

struct Tab {
  Handle<Node> Slot;
  Handle<Node> Icon;
  Handle<Label> Caption;
};

Tab AddTab(MainHUD& hud, Node& bar, const TabDesign& design, float x) {
  const auto button = kit::BareButton(bar, design.Name, {TabWidth, TabBarHeight}).At(x, 0);
  hud.*design.Field = button;
  Node& face = kit::FaceOf(*button);
  // The caption starts clear, as it is shown only under a raised icon; the clip fades it in.
  return {button.Node(), kit::Picture(face, MenuSprite(design.Icon)).Node(),
          kit::Text(face, design.Name, kit::Body(27, kit::DeepTeal), {TabWidth - 22, 36})
              .At(0, -40)
              .Tinted(kit::White.WithAlpha(0))};
}

// The tile slides under the chosen tab, whose icon hops up to make room for its name.
Tween Raise(Node& tile, const std::vector<Tab>& tabs, std::size_t chosen) {
  const Sequence clip(tile);
  clip.Then(
      tile.OffsetTo({tabs[chosen].Slot->Offset().x, tile.Offset().y}, RiseSeconds).Ease(Easing::OutCubic));
  // Sets every tab and not just the two that change, so the clip ends in the right picture from
  // whichever state it starts, even if another was cut short.
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const bool isUp = i == chosen;
    clip.With(tabs[i].Icon->OffsetYTo(isUp ? 36 : -4, RiseSeconds).Ease(Easing::OutBack))
        .With(tabs[i].Icon->ScaleTo(isUp ? 1.14f : 0.92f, RiseSeconds).Ease(Easing::OutBack))
        .With(tabs[i].Caption->FadeTo(isUp ? 1 : 0, RiseSeconds / 2));
  }
  return clip;
}

}  // namespace

void BuildTabBar(Node& root) {
  auto& hud = kit::AddView<MainHUD>(root);
  Node& bar = kit::Picture(root, MenuSprite("tab-bar")).Named("Tabs").Node();
  // The span fixes the height at 140, and half of that as offset puts the bar's lower edge on the
  // bottom of the screen.
  bar.Span(Anchor::BottomLeft, Anchor::BottomRight, {0, TabBarHeight}).SetOffset({0, TabBarHeight / 2});
  hud._canvasGroupHomeMenu = bar.Add<Group>();
  Node& tile = kit::Picture(bar, MenuSprite("tab-raised")).At(0, 8).Node();

  std::vector<Tab> tabs;
  // The size is read before the tab is pushed, so it is the new tab's index: the centres fall at
  // -316, -158, 0, 158 and 316.
  for (const TabDesign& design : Designs)
    tabs.push_back(AddTab(hud, bar, design, (static_cast<float>(tabs.size()) - 2) * TabWidth));

  hud._anim = root.Add<StateMachine>();
  StateMachine::Layer& layer = hud._anim->AddLayer();
  const auto addState = [&](std::size_t i) {
    // The clip is made after this function has returned, so the tabs are captured by copy; the
    // tile is a node of the tree and can go by reference.
    layer.State(Designs[i].Name, [&tile, tabs, i] { return Raise(tile, tabs, i); })
        .OnTrigger(hud.TriggerOf(PagerOrder[i]), "", Designs[i].Name);
  };
  // Home comes first, because the bar starts in its first state.
  for (const std::size_t i : {2, 0, 1, 3, 4}) addState(i);
}

}  // namespace scene
