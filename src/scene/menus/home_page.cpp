#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"
#include "scene/kit/motion.h"
#include "scene/menus/pager_order.h"
#include "scene/menus/scenery.h"
#include "scene/menus/screens.h"
#include "ui/menu/home_view.h"

namespace scene {

void BuildHomePage(Node& root) {
  auto& home = AddPage<Core::HomeView>(root, Core::ViewType::Home);
  AddSeaside(root);
  home._currentCoinText = kit::CoinPill(root).At(Anchor::TopLeft, {164, -60});

  // High enough on a squat screen to clear the raised tab under it.
  const Vec2 screen = PerRun<Screen>().Size();
  const float fromBottom = std::max(0.27f * 800 * screen.y / screen.x - 44, 258.f);
  Node& start = root.AddChild("Start").At(Anchor::Bottom, {0, fromBottom});
  Node& sign = kit::Panel(start, "pill", {270, 100}).At(0, 78).Node();
  home._levelText = kit::Text(sign, "", kit::Heading(38), {230, 50}).At(0, 18);
  const auto play = kit::Button(start, "Play", kit::Primary, {420, 140});
  play.Node().Add<kit::Sway>(kit::Swing{.Swell = Vec2{0.018f}, .Period = 1.6f});
  home._btnPlay = play;
}

}  // namespace scene
