/*
 * Builds the splash and the loading screen, which share the beach and differ in draw order and in
 * what stands on it. The splash has nothing more. The loading screen adds a bar with its texts and
 * a buoy that turns on a trigger, and hands them to its panel.
 */
#include "engine/canvas/canvas.h"
#include "scene/draw_order.h"
#include "scene/kit/add_view.h"
#include "scene/menus/scenery.h"
#include "scene/menus/screens.h"
#include "ui/loading_panel.h"
#include "ui/menu/splash_view.h"

namespace scene {
namespace {

void CoverEverything(Node& root, int order) {
  root.Add<Canvas>(order);
  root.Add<HitArea>();
  AddSeaside(root);
}

StateMachine& AddSpinner(Node& bar) {
  Node& buoy = kit::Picture(bar, MenuSprite("buoy")).At(Anchor::Left, {4, 0}).Scaled(1.2f).Node();
  auto& spinner = buoy.Add<StateMachine>();
  // The layer begins in its first state, so the buoy keeps still until the trigger arrives and
  // then turns without end.
  spinner.AddLayer()
      .State("Still")
      .State("Turning",
             [&buoy] {
               return buoy.RotateTo(-360, 1.6f).Ease(Easing::Linear).Loops(Endless, LoopType::Restart);
             })
      .OnTrigger("ShowRoundObject", "", "Turning");
  return spinner;
}

}  // namespace

void BuildSplash(Node& root) {
  kit::AddView<Core::SplashView>(root);
  CoverEverything(root, DrawOrder::Splash);
}

void BuildLoading(Node& root) {
  auto& panel = kit::AddView<Core::LoadingPanel>(root);
  CoverEverything(root, DrawOrder::Loading);
  const auto bar = kit::Bar(root, {560, 56}).At({0.5f, 0.2f}, {10, -20});
  // The handle that Bar answers is the fill, which starts at 0, while its node is the track. The
  // panel thus drives the fill, and the texts hang from the track.
  panel._progressBarValue = bar;
  panel._progressBarValuePercent = kit::Text(bar.Node(), "", kit::Heading(32));
  panel._progressBarMessage = kit::Text(bar.Node(), "", kit::Body(30, kit::DeepTeal), {640, 44}).At(-10, -66);
  panel._roundObjectLoading = AddSpinner(bar.Node());
}

}  // namespace scene
