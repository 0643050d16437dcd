// What comes over the HUD for a while: the settings, the out-of-moves banner and the count of a win.
#include "engine/canvas/canvas.h"
#include "scene/draw_order.h"
#include "scene/hud/hud_parts.h"
#include "scene/kit/motion.h"

namespace scene {

using Core::GamePlayHUD;

namespace {

constexpr float PanelFade = 0.2f;

kit::Part<Button> Switch(Node& body, const char* name, std::string_view glyph, float x) {
  kit::Text(body, name, kit::Body(34), {200, 44}).At(x, -14);
  return kit::IconButton(body, name, glyph, kit::Secondary, 128).At(x, 78);
}

// Input switches at once and only the alpha takes time, so a closing panel stops answering while
// it is still visible.
Tween FadePanel(Group& panel, bool isShown) {
  panel.SetTakesInput(isShown);
  return panel.FadeTo(isShown ? 1 : 0, PanelFade);
}

}  // namespace

// Needs `hud._anim` to be set already, because the dialog opens and closes through a layer of that
// machine.
void BuildSettings(Node& parent, GamePlayHUD& hud) {
  const auto panel = HiddenLayer(parent, "Settings");
  panel.Node().Add<Canvas>(DrawOrder::HudDialog);
  Node& body = kit::Dialog(panel.Node(), "Settings", {580, 520});
  body.Add<HitArea>();
  // Over the dialog's shade and under its body.
  Node& backdrop = panel.Node().AddChild("Backdrop").Stretch();
  backdrop.SetSiblingIndex(body.SiblingIndex());
  hud._settingOverlay = backdrop.Add<Button>();
  // The close button passes its click on to the backdrop, so a listener on `_settingOverlay`
  // covers both ways of dismissing the dialog.
  kit::CloseButton(body)->Clicked.Add([&hud] { hud._settingOverlay->Clicked(); });

  hud._btnSound = Switch(body, "Sound", "sound", -115);
  hud._btnInnerSound = kit::OffMark(*hud._btnSound);
  hud._btnMusic = Switch(body, "Music", "music", 115);
  hud._btnInnerMusic = kit::OffMark(*hud._btnMusic);
  hud._btnLose = kit::Button(body, "Quit level").At(Anchor::Bottom, {0, 120});

  // One trigger, "ShowSetting", toggles the panel, since it leads from each state to the other.
  // "Idle" only closes it.
  hud._anim->AddLayer()
      .State("Closed", [panel] { return FadePanel(*panel, false); })
      .State("Open",
             [panel, &body] {
               // The scale drops to 0.8 as soon as this line is evaluated, before any tween runs,
               // so each opening grows from the same size.
               return Sequence(body)
                   .Then(FadePanel(*panel, true))
                   .With(body.SetScale(0.8f).ScaleTo(1, 0.3f).Ease(Easing::OutBack));
             })
      .OnTrigger("ShowSetting", "Closed", "Open")
      .OnTrigger("ShowSetting", "Open", "Closed")
      .OnTrigger("Idle", "Open", "Closed");
}

void BuildOutOfMoves(Node& parent, GamePlayHUD& hud) {
  Node& banner = HudPicture(parent, "banner-wave").At(Anchor::Top, {0, 200}).Named("OutOfMoves").Node();
  hud._outOfMove = banner;
  kit::Text(banner, "Out of moves!", kit::Heading(84), {680, 104}).At(0, 28);
  kit::Text(banner, "Add more to keep going", kit::Body(38, kit::Sand), {680, 50}).At(0, -52);

  hud._anim->AddLayer()
      .State("Playing")
      .State("OutOfMoves",
             [&hud] {
               // The state exists for this call alone. The empty tween gives the layer nothing to
               // animate.
               hud.ShowOutOfMove();
               return Tween();
             })
      .OnTrigger("ShowMoreMove", "", "OutOfMoves")
      .OnTrigger("CloseMoreMove", "", "Playing")
      .OnTrigger("Idle", "", "Playing");
}

// `ladder` must already have a parent, as the coin box becomes its sibling. The hint goes under
// `parent` instead, away from the meters.
void BuildWinCount(Node& parent, Node& ladder, GamePlayHUD& hud, const HudLayout& layout) {
  // The coins gather where the ladder stood.
  const auto box = kit::Layer(*ladder.Parent(), "WinCoins");
  // Scale zero keeps the box unseen until "Counting" enlarges it.
  box.Node().SetScale(0);
  kit::Icon(box.Node(), &HudSprite("reward-coins"), 120).At(-96, 16);
  hud._coinWinAmount =
      kit::Text(box.Node(), "0", kit::Aligned(kit::Heading(50, kit::Navy, kit::Gold), Anchor::Left),
                {200, 60})
          .At(78, 2);

  const auto hint = HiddenLayer(parent, "TapToSkip");
  hud._tapToSkipGroup = hint;
  Node& plate = HudPicture(hint.Node(), "plate-water").Sized({300, 68}).Node();
  // The pool's edges lie equally far from its middle, so twice the middle less the top is the
  // bottom. With a middle of 600 and a top of 300 that is 900, and the plate's middle stands at
  // 860, 40 above the pool's lower edge.
  plate.At(Anchor::Top, {0, -(2 * layout.BoardMiddle - layout.BoardTop) + 40});
  hud._tapToSkip = plate;
  kit::Text(plate, "Tap to skip", kit::Heading(34))
      .Node()
      .Add<kit::Sway>(kit::Swing{.Swell = Vec2{0.04f}, .Period = 1.2f});

  // A machine of its own, apart from `hud._anim`, driven by the integer "counting" rather than by
  // triggers.
  auto& anim = box.Node().Add<StateMachine>();
  hud._coinWinAnim = anim;
  anim.AddLayer()
      .State("Away",
             [box, &ladder] {
               // Undoes everything "Counting" scales, and at once, so the ladder is whole again
               // even if the count was broken off.
               box.Node().SetScale(0);
               ladder.SetScale(1);
               return Tween();
             })
      .State("Counting",
             [box, &ladder, &hud] {
               hud.ShowTapToSkip();
               // The ladder folds flat in 0.15 before the coins pop up in 0.3. One after the
               // other, they never share the spot at full size.
               return Sequence(ladder)
                   .Then(ladder.ScaleYTo(0, 0.15f))
                   .Then(box.Node().ScaleTo(1, 0.3f).Ease(Easing::OutBack));
             })
      .OnInteger("counting", 0, "Away")
      .OnInteger("counting", 1, "Counting");
}

}  // namespace scene
