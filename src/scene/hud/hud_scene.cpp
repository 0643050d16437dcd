/*
 * Assembles the HUD's node tree and registers it as a template beside the win screen and the
 * tutorials. One GamePlayHUD on the root passes through the builders, and each fills in its
 * handles, so a builder that reads a handle must run after the one that sets it.
 */
#include "scene/hud/hud_scene.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/templates.h"
#include "scene/draw_order.h"
#include "scene/hud/hud_parts.h"
#include "scene/tutorials/tutorial_scene.h"
#include "scene/win/win_screen.h"
#include "ui/tutorials/ui_tags_indicator.h"

namespace scene {

using Core::UITag;

namespace {

void BuildHud(Node& root) {
  const HudLayout layout;
  root.Stretch().Add<Canvas>(DrawOrder::Hud);
  root.Add<Group>();
  auto& hud = root.Add<Core::GamePlayHUD>();
  // Set before the panels are built, since BuildSettings and BuildOutOfMoves add their layers to
  // this machine.
  hud._anim = root.Add<StateMachine>();

  // No skill and no way out while a tutorial leads. The first gives them back for the rest of its level.
  Node& controls = root.AddChild("Controls").Stretch();
  TagForTutorials(controls, UITag::NUX_1, UITag::NUX_1);
  TagForTutorials(controls, UITag::NUX_2, UITag::NUX_1);
  const auto corner = kit::Layer(controls, "Corner");
  // TopX measures from the left edge and this anchor from the right, hence the width taken off. At
  // full scale that is 400 + 344 - 800 = -56.
  hud._btnShowSetting = kit::IconButton(corner.Node(), "Settings", "gear", kit::Secondary, 88)
                            .At(Anchor::TopRight, {layout.TopX(HudLayout::Width / 2 - 56) - HudLayout::Width,
                                                   -layout.StatusRow})
                            .Scaled(layout.TopScale);
  BuildSkillRow(controls, hud, layout);

  const auto counters = kit::Layer(root, "Counters");
  BuildCounters(counters.Node(), hud, layout);
  // Reads `_targetHolder`, so BuildCounters has to come first.
  BuildWinCount(root, *hud._targetHolder, hud, layout);
  hud._comboFxHolder = HudLayout::Row(root, "ComboWords", layout.BoardMiddle - 150, 0);

  BuildSkillGuide(root, hud, layout);
  hud._guideTakesPlaceOf = {counters, corner};

  BuildSettings(root, hud);
  const auto overlay = HiddenLayer(root, "TopOverlay");
  kit::Shade(overlay.Node(), kit::Dusk.WithAlpha(0.55f)).Node().Add<HitArea>();
  hud._topOverlay = overlay;
  BuildOutOfMoves(root, hud);
  BuildCardPanel(root, hud);
}

}  // namespace

void TagForTutorials(Node& node, UITag hide, UITag show) {
  auto& tags = node.Add<Core::UITagsIndicator>();
  tags._hideTag = hide;
  tags._showTag = show;
}

std::vector<std::string> RegisterHudTemplates() {
  Templates::Register("HUDPlay", BuildHud);
  Templates::Register("Win", BuildWinScreen);
  RegisterTutorialTemplates();
  return RegisterHudPools();
}

}  // namespace scene
