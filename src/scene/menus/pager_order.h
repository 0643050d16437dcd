// The pages of the main menu from left to right, and what makes a template one of them.
#pragma once

#include <algorithm>
#include <array>

#include "engine/canvas/group.h"
#include "ui/menu/main_menu_item.h"

namespace scene {

// Home must not be first: the pager wakes its pages only when it first leaves position 0.
inline constexpr std::array PagerOrder{Core::ViewType::Map, Core::ViewType::Leaderboard, Core::ViewType::Home,
                                       Core::ViewType::Team, Core::ViewType::Setting};

template <class Page>
Page& AddPage(engine::Node& root, Core::ViewType type) {
  root.Add<engine::Group>();
  Page& page = root.Add<Page>();
  auto& item = root.Add<Core::MainMenuItem>();
  item._viewType = type;
  item._defaulIndex = static_cast<int>(std::ranges::find(PagerOrder, type) - PagerOrder.begin());
  return page;
}

}  // namespace scene
