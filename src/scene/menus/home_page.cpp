#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"
#include "scene/kit/motion.h"
#include "scene/menus/pager_order.h"
#include "scene/menus/scenery.h"
#include "scene/menus/screens.h"
#include "ui/menu/home_view.h"

namespace scene {
namespace {

constexpr float PlayHeight = 140;

}  // namespace

void BuildHomePage(Node& root) {
  auto& home = AddPage<Core::HomeView>(root, Core::ViewType::Home);
  AddSeaside(root);
  home._currentCoinText = kit::CoinPill(root).At(Anchor::TopLeft, {164, -60});

  // High enough on a squat screen to clear the raised tab under it, and smaller there, with Play's lower edge
  // kept in its place, to leave the pool above it room.
  const Vec2 screen = PerRun<Screen>().Size();
  const float playBottom = std::max(0.27f * 800 * screen.y / screen.x - 44, 258.f) - PlayHeight / 2;
  const float scale = 1 - 0.15f * Squatness();
  Node& start =
      root.AddChild("Start").At(Anchor::Bottom, {0, playBottom + PlayHeight / 2 * scale}).SetScale(scale);
  Node& sign = kit::Panel(start, "pill", {270, 100}).At(0, 78).Node();
  home._levelText = kit::Text(sign, "", kit::Heading(38), {230, 50}).At(0, 18);
  const auto play = kit::Button(start, "Play", kit::Primary, {420, PlayHeight});
  play.Node().Add<kit::Sway>(kit::Swing{.Swell = Vec2{0.018f}, .Period = 1.6f});
  home._btnPlay = play;
}

}  // namespace scene
