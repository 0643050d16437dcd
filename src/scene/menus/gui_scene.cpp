/*
 * Registers a builder for each menu view under a name, then puts up the GUI canvas and hands the
 * GUI manager the nodes and components it works with. Both halves take the names of views from
 * Core::NameOf, which is how the template lists given to the manager match the builders registered
 * here. The pager is built at once, but with an empty row: its pages are templates like the
 * popups.
 */
#include "scene/menus/gui_scene.h"

#include "core/game_controller.h"
#include "core/game_director.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/row_layout.h"
#include "engine/scene/templates.h"
#include "scene/draw_order.h"
#include "scene/kit/add_view.h"
#include "scene/menus/screens.h"
#include "scene/popups/popups.h"
#include "ui/game_background_handler.h"
#include "ui/gui_manager.h"
#include "ui/menu/main_menu_scoller.h"
#include "ui/popups/goals_popup.h"

namespace scene {
namespace {

using Core::ViewType;

// A view's template is named after its type.
std::vector<Core::ViewAssetRef> TemplatesOf(std::initializer_list<ViewType> types) {
  std::vector<Core::ViewAssetRef> templates;
  for (const ViewType type : types) templates.push_back({{Core::NameOf(type)}, type});
  return templates;
}

ScrollView& AddPager(Node& canvas) {
  Node& pager = canvas.AddChild("Pager");
  kit::AddView<Core::MainMenuScoller>(pager);
  // Seen when the first or the last page is pulled away from the edge, with the board lying under it.
  kit::Shade(pager, kit::DeepTeal);
  // Spanned from bottom to top, the row takes its height from the pager, while its width is left
  // to the layout, which fits it to the pages.
  Node& pages = pager.AddChild("Pages").Span(Anchor::Bottom, Anchor::Top);
  pages.Add<RowLayout>().FitsWidth = true;

  auto& scroll = pager.Add<ScrollView>();
  scroll.Content = pages;
  scroll.Vertical = false;
  // The snap component below brings the row to rest on a page; inertia would go on moving the same
  // row meanwhile.
  scroll.HasInertia = false;
  auto& snap = pager.Add<Core::SnapToClosestItem>();
  snap._snapTarget = pager;
  // This has to be the node that the scroll view has as its content, since both move it.
  snap._scrollViewContentRoot = pages;
  snap._snapDuration = 0.3f;
  snap._flickInertia = 250;
  return scroll;
}

// Over the level's backdrop but under its cells, so that the pieces stand out.
Core::GameBackgroundHandler& AddHighlightShade(Node& canvas) {
  const auto overlay = kit::Layer(canvas, "Highlight");
  // Starts clear, so that the board is not dimmed until the group's alpha is raised.
  overlay->Alpha = 0;
  // A canvas of its own gives the shade a draw order apart from that of the menus it is a child
  // of.
  overlay.Node().Add<Canvas>(DrawOrder::HighlightShade);
  kit::Shade(overlay.Node(), kit::Dusk.WithAlpha(0.62f));
  auto& handler = overlay.Node().Add<Core::GameBackgroundHandler>();
  handler._overlay = overlay;
  return handler;
}

}  // namespace

std::vector<std::string> RegisterMenuTemplates() {
  const std::pair<ViewType, void (*)(Node&)> views[] = {
      {ViewType::Map, BuildMapPage},
      {ViewType::Leaderboard, BuildLeaderboardPage},
      {ViewType::Home, BuildHomePage},
      {ViewType::Team, BuildTeamPage},
      {ViewType::Setting, BuildSettingsPage},
      {ViewType::Result, BuildResultPage},
      {ViewType::HUDMain, BuildTabBar},
      {ViewType::PopupLevelInfo, BuildLevelInfoPopup},
      {ViewType::PopupLoseInfo, BuildLosePopup},
      {ViewType::PopupQuitGame, BuildQuitPopup},
      {ViewType::PopupShop, BuildShopPopup},
  };
  // The name is the key: a view that is registered under anything but its type's name would not be
  // found through the lists that TemplatesOf makes.
  for (const auto& [type, build] : views) Templates::Register(Core::NameOf(type), build);
  // This item has no view type, so it goes by a name of its own. It is also the one template here
  // that is pooled, hence the sole name in the answer.
  Templates::Register(Core::GoalsPopup::InfoItemName, BuildInfoItem);
  return {Core::GoalsPopup::InfoItemName};
}

void BuildGui(Node& root, Core::GameDirector& director) {
  Node& canvas = root.AddChild("GUI");
  canvas.Add<Canvas>(DrawOrder::Menus, director.GameController().UICamera());
  auto& gui = canvas.Add<Core::GUIManager>();
  director._guiManager = gui;

  gui._backgroundHandler = AddHighlightShade(canvas);
  gui._mainScroll = AddPager(canvas);
  gui._uIPanelContainer = canvas.AddChild("Panels").Stretch();
  gui._debugContainer = canvas.AddChild("Debug").Stretch();
  BuildSplash(canvas.AddChild("Splash"));
  Node& loading = canvas.AddChild("Loading");
  BuildLoading(loading);
  // BuildLoading has to come first, as it is what puts the view on this node.
  gui._loading = loading.Get<Core::View>();

  gui._viewPrefabs = TemplatesOf({ViewType::Map, ViewType::Leaderboard, ViewType::Home, ViewType::Team,
                                  ViewType::Setting, ViewType::Result});
  gui._hudPrefabs = TemplatesOf({ViewType::HUDMain, ViewType::HUDPlay});
  gui._popupPrefabs = TemplatesOf({ViewType::PopupLevelInfo, ViewType::PopupLoseInfo, ViewType::Win,
                                   ViewType::PopupQuitGame, ViewType::PopupShop});
}

}  // namespace scene
