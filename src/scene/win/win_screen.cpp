/*
 * Builds the node tree of the win screen and stores its parts in the view's fields. A stage scaled
 * to the screen's height holds the lights, fireworks, title, stars and rewards. The coin balance
 * and the full-screen buttons hang on the root instead, outside that scale. The buttons are built
 * last, so that they lie over all the rest.
 */
#include "scene/win/win_screen.h"

#include <algorithm>

#include "engine/anim/particles.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/row_layout.h"
#include "scene/draw_order.h"
#include "scene/hud/hud_layout.h"
#include "scene/kit/motion.h"
#include "ui/win/win_view.h"

namespace scene {

using Core::WinView;

namespace {

// Larger than any screen, wherever on it its middle is.
constexpr Vec2 Everywhere{1600, 4000};

void BuildFireworks(Node& stage, WinView& win) {
  struct Rocket {
    Vec2 Place;
    Color Tint;
    float Period;
  };
  // The four periods differ, so the bursts drift apart instead of going off together each time.
  const Rocket rockets[] = {{{-250, -250}, kit::Shallow, 2.3f},
                            {{260, -190}, kit::Coral, 2.1f},
                            {{240, 430}, kit::Kelp, 2.5f},
                            {{-230, 400}, kit::Gold, 1.9f}};
  for (const Rocket& rocket : rockets) {
    // Built switched off: a firework bursts only after its node, listed in the view below, is made
    // active.
    Node& firework = stage.AddChild("Firework").SetOffset(rocket.Place).SetActive(false);
    firework.Add<ParticleEmitter>(ParticleStyle{.Sprites = {&EffectSprite("spark")},
                                                .Colors = {rocket.Tint, rocket.Tint, kit::White},
                                                .Burst = 44,
                                                .RepeatAfter = rocket.Period,
                                                .Life = {0.9f, 1.4f},
                                                .Speed = {260, 520},
                                                .Size = {26, 54},
                                                .Spin = {-180, 180},
                                                .EndScale = 0.3f,
                                                .Gravity = {0, -160},
                                                .Drag = 0.92f});
    win._fireworks.emplace_back(firework);
  }
}

void BuildLights(Node& stage, WinView& win, const HudLayout& layout) {
  Node& sunlight = stage.AddChild("Sunlight").SetOffset({0, -90});
  win._sunlightFx = sunlight;
  kit::Icon(sunlight, &HudSprite("sun-rays"), 980)
      .Tinted(kit::Gold.WithAlpha(0.6f))
      .Node()
      .Add<kit::Spin>(-12);

  // The view shows it at 127 times its size.
  const float height = layout.Height / 127;
  // Lengths here are in the view's enlarged units: the area's 6.3 becomes about 800 across, and
  // pieces of 0.14 to 0.24 become about 18 to 30. The height is divided by 127 for the same
  // reason, so that the area spans the layout's height.
  win._pointFx = stage.AddChild("Confetti");
  win._pointFx->Add<ParticleEmitter>(
      ParticleStyle{.Sprites = {&EffectSprite("confetti")},
                    .Colors = {kit::Gold, kit::Coral, kit::Shallow, kit::Kelp, kit::Foam},
                    .Burst = 30,
                    .PerSecond = 18,
                    .Area = {6.3f, height},
                    .Life = {2, 3.2f},
                    .Speed = {0.6f, 1.3f},
                    .Direction = {250, 290},
                    .Size = {0.14f, 0.24f},
                    .Spin = {-220, 220},
                    .FadeIn = 0.15f});
}

// Stacks a star's layers from back to front: faint socket, glow, grey star, gold star. For a size
// of 180 they measure 162, 342, about 169 and 180, so the gold star covers both sockets while the
// glow stands out around it.
Core::StarItem& BuildStar(Node& stage, Vec2 place, float size, float degrees) {
  Node& node = stage.AddChild("Star").SetOffset(place).SetRotation(degrees);
  // The mark of a star that is not earned.
  kit::Icon(node, &HudSprite("star-socket"), size * 0.9f).Tinted(kit::White.WithAlpha(0.3f));
  auto& star = node.Add<Core::StarItem>();
  star._glowIcon =
      kit::Icon(node, &EffectSprite("glow"), size * 1.9f).Tinted(kit::Gold.WithAlpha(0.7f)).Node();
  // The sparks sit on the glow's own node, so they appear only while the glow is active.
  star._glowIcon->Add<ParticleEmitter>(ParticleStyle{.Sprites = {&EffectSprite("spark")},
                                                     .Burst = 14,
                                                     .Life = {0.4f, 0.7f},
                                                     .Speed = {300, 520},
                                                     .Size = {26, 48},
                                                     .EndScale = 0.3f,
                                                     .Drag = 0.9f});
  star._greyIcon = kit::Icon(node, &HudSprite("star-socket"), size * 0.94f).Node();
  star._yelloIcon = kit::Icon(node, &HudSprite("star-gold"), size);
  return star;
}

Core::RewardItem& BuildReward(Node& row, std::string name, std::string_view picture) {
  auto& item = row.AddChild(std::move(name)).SetSize({270, 240}).Add<Core::RewardItem>();
  item._rewardIcon = HudPicture(item.Node(), picture).Scaled(1.12f).At(0, 30);
  Node& tag = HudPicture(item.Node(), "plate-water").Sized({210, 70}).At(0, -96).Node();
  item._amount = kit::Text(tag, "", kit::Heading(48, kit::Navy, kit::Gold), {180, 58}).At(0, 2);
  return item;
}

void BuildRewards(Node& stage, WinView& win) {
  // The view raises the container by 100 from here.
  Node& container = stage.AddChild("Rewards").SetOffset({0, -190}).AddChild("Container");
  win._rewardContainer = container;
  // Two rewards of 270 and the gap of 20 take 560 of the 600. The description hangs on the
  // container and not on the row, which would lay it out like a third reward.
  Node& row = container.AddChild("Row").SetSize({600, 240});
  row.Add<RowLayout>(20);
  win._rewardItem = BuildReward(row, "Reward", "reward-coins");
  win._extraRewardItem = BuildReward(row, "ExtraReward", "reward-chest");
  win._extraRewardDescription = kit::Text(container, "", kit::Heading(34), {700, 92}).At(0, -192);
}

void BuildWayOn(Node& root, Node& stage, WinView& win) {
  // Added before the continue layer and so lying under it: once that layer shows, its button is
  // the first to get a tap.
  win._skipBtn = root.AddChild("Skip").Stretch().Add<Button>();

  const auto offer = HiddenLayer(root, "TapToContinue");
  offer->Alpha = 1;
  win._tapToContinueGroup = offer;
  // The holder hangs on the unscaled root, so the stage's scale is applied by hand to keep its
  // distance from the rewards. At 0.9 it stands 378 below the middle, at 1.08 about 454.
  Node& holder = offer.Node().AddChild("Holder").SetOffset({0, -420 * stage.Scale().y});
  // The button reaches past the screen's edges, so a tap anywhere goes on. Only the plate on its
  // face swells.
  win._playNextBtn = kit::BareButton(holder, "Next", Everywhere);
  Node& look = kit::Panel(kit::FaceOf(*win._playNextBtn), "button-coral", {480, 116}).Node();
  look.Add<kit::Sway>(kit::Swing{.Swell = Vec2{0.025f}, .Period = 1.4f});
  kit::Text(look, "Tap to continue", kit::Heading(48, kit::Primary.Edge), {420, 80}).At(0, 9);
}

}  // namespace

void BuildWinScreen(Node& root) {
  const HudLayout layout;
  root.Stretch().Add<Canvas>(DrawOrder::Win);
  root.Add<Group>();
  auto& win = root.Add<WinView>();
  // The hit area makes the shade catch taps, which would otherwise reach what lies behind the win
  // screen.
  kit::Shade(root, Color::Hex(0x07384A, 0.95f)).Node().Add<HitArea>();

  // A height of 1160 gives a scale of 1 and 1044 gives 0.9; from about 1253 up it stays at 1.08.
  Node& stage = root.AddChild("Stage").SetScale(std::min(layout.Height / 1160, 1.08f));
  BuildLights(stage, win, layout);
  BuildFireworks(stage, win);
  // The view grows the title to its own size; the holder keeps it clear of the stars and the balance.
  Node& title = stage.AddChild("Title").SetOffset({0, 378}).SetScale(0.9f);
  win._congratText = HudPicture(title, "win-title").Node();
  // Braces evaluate from left to right, so the stars are built and listed as left, middle, right.
  win._lsStar = {BuildStar(stage, {-200, 150}, 180, 12), BuildStar(stage, {0, 180}, 220, 0),
                 BuildStar(stage, {200, 150}, 180, -12)};
  BuildRewards(stage, win);

  const auto balance = BalancePill(root, layout);
  balance->SetText("");
  win._iconCoinText = balance;
  // Found by name, so this depends on the balance pill calling its coin's node "Coin".
  win._iconCoin = balance.Node().FindNode("Coin");
  BuildWayOn(root, stage, win);
}

}  // namespace scene
