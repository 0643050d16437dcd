// The pooled widgets and effects of the HUD and the win screen.
#include "board/combo_handler.h"
#include "engine/anim/particles.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/templates.h"
#include "scene/draw_order.h"
#include "scene/hud/hud_parts.h"
#include "scene/kit/motion.h"
#include "ui/win/reward_item.h"

namespace scene {

using Core::GamePlayHUD;

namespace {

// Starts a look each time its object is taken from the pool.
class OnTaken : public Component {
 public:
  explicit OnTaken(std::function<void()> start) : _start(std::move(start)) {}

 protected:
  void OnEnable() override { _start(); }

 private:
  std::function<void()> _start;
};

// The style is taken by value and moved on, and each call adds another emitter. BuildExplosion
// relies on that to put two on one node.
void Emit(Node& node, int order, ParticleStyle style) {
  node.Add<ParticleEmitter>(std::move(style)).SortingOrder = order;
}

// Sparks left behind by something that flies. `unit` is the size of a world unit in the node's space.
ParticleStyle Trail(Color color, float unit) {
  // Area and sizes are multiplied by `unit`, while lives, rate and spin are not. BuildComboSpark
  // passes 150, so its sparks measure from 0.16 * 150 = 24 to 0.34 * 150 = 51; BuildTail passes 1
  // and stays in world units.
  return {.Sprites = {&EffectSprite("spark")},
          .Colors = {color, kit::White},
          .PerSecond = 70,
          .Area = Vec2{0.16f * unit},
          .Life = {0.25f, 0.45f},
          .Size = {0.16f * unit, 0.34f * unit},
          .Spin = {-200, 200},
          .EndScale = 0.2f,
          .LeavesTrail = true};
}

void BuildGoal(Node& root) {
  auto& goal = root.SetSize({124, 110}).Add<Core::GoalWidget>();
  // The handle pairs the picture with its holder: setting the sprite changes the icon, while
  // placing it moves socket and icon together.
  goal._icon = GoalIcon(root, 92);
  goal._amount = kit::Text(root, "", kit::Heading(42), {72, 52}).At(38, -30);
  goal._iconCheck = HudPicture(root, "goal-tick").Sized(Vec2{54}).At(34, -26).Hidden();
}

void BuildLadderStep(Node& root) {
  auto& step = root.SetSize({67, 60}).Add<Core::TargetWidget>();
  step._glow = HudPicture(root, "ladder-glow");
  step._icon = kit::Icon(root, nullptr, 54);
  step._arrow = HudPicture(root, "ladder-arrow").At(Anchor::Right);
}

void BuildHandPointer(Node& root) {
  // The HUD keeps it across a level start, and returns it itself.
  root.Add<Core::UIObjectToPool>();
  // It points down at the button, which is too near the screen's edge for a hand from below.
  Node& hand = root.AddChild("Hand").SetOffset({-0.16f, 0.36f}).SetRotation(180);
  hand.Add<SpriteView>(&EffectSprite("hand"));
  // The sway acts on the child, which leaves the root's own place to whoever takes the pointer
  // from the pool.
  hand.Add<kit::Sway>(kit::Swing{.Shift = {-0.05f, 0.11f}, .Period = 0.9f});
}

void BuildComboWord(Node& root, const std::string& name) {
  root.Add<Core::ObjectToPool>();
  Node& word = root.AddChild("Word");
  auto& view = word.Add<SpriteView>(&HudSprite("combo-" + name));
  // The look holds references to the child and its view, which is sound because both hang below
  // the root that owns this component.
  word.Add<OnTaken>([&word, &view] {
    // The last run ended with the word transparent and 1.2 higher, so tint, scale and offset are
    // all put back before a pooled word plays again.
    view.Tint.A = 1;
    word.SetScale(0).SetOffset(Vec2{0});
    // The word grows for 0.25, rests for 0.3, then rises and fades together for 0.35, which makes
    // 0.9 in all. Whatever returns the object to the pool should leave it that long.
    Sequence(word)
        .Then(word.ScaleTo(1.25f, 0.25f).Ease(Easing::OutBack))
        .Wait(0.3f)
        .Then(word.OffsetYTo(1.2f, 0.35f).Ease(Easing::InQuad))
        .With(view.FadeTo(0, 0.35f).Ease(Easing::InQuad));
  });
}

void BuildComboSpark(Node& root) {
  root.Add<Core::ObjectToPool>();
  ParticleStyle trail = Trail(kit::Gold, 150);
  // This trail gets a duration of its own, which BuildTail leaves at the style's default.
  trail.Duration = 0.6f;
  Emit(root, DrawOrder::HudEffect, std::move(trail));
}

void BuildTail(Node& root) {
  root.Add<Core::ObjectToPool>();
  Emit(root, DrawOrder::HudEffect, Trail(kit::Gold, 1));
  Node& head = root.AddChild("Head").SetScale(0.25f);
  head.Add<SpriteView>(&HudSprite("star-gold"), DrawOrder::HudEffect);
  // Only the head turns. The emitter sits on the root, so the spin does not touch it.
  head.Add<kit::Spin>(-400);
}

void BuildExplosion(Node& root) {
  root.Add<Core::ObjectToPool>();
  // Equal bounds leave no spread, so the single ring has a life of exactly 0.4 and a starting size
  // of 0.5.
  Emit(root, DrawOrder::HudEffect,
       {.Sprites = {&EffectSprite("ring")},
        .Burst = 1,
        .Life = {0.4f, 0.4f},
        .Size = {0.5f, 0.5f},
        .EndScale = 3.5f,
        .FadeOut = 0.8f});
  Emit(root, DrawOrder::HudEffect,
       {.Sprites = {&EffectSprite("spark"), &EffectSprite("bubble")},
        .Colors = {kit::Gold, kit::White, kit::Foam},
        .Burst = 14,
        .Life = {0.4f, 0.7f},
        .Speed = {1.5f, 3.5f},
        .Size = {0.18f, 0.4f},
        .EndScale = 0.3f,
        .Drag = 0.95f});
}

void BuildCoinBurst(Node& root) {
  auto& burst = root.Add<Core::ObjectToPool>();
  // The delay outlasts the longest coin life, 1.2 against 1.1, so no coin is cut off when the
  // object goes back. Raise it along with `Life`.
  root.Add<OnTaken>([&burst] { burst.StartSelfDespawnAfter(1.2f); });
  Emit(root, DrawOrder::Win + 1,
       {.Sprites = {&kit::UiSprite("coin")},
        .Burst = 16,
        .Life = {0.7f, 1.1f},
        .Speed = {2.5f, 5},
        .Direction = {30, 150},
        .Size = {0.3f, 0.5f},
        .Spin = {-240, 240},
        .Gravity = {0, -10}});
}

}  // namespace

std::vector<std::string> RegisterHudPools() {
  std::vector<std::string> names;
  // Registering and listing happen in one step, so the answer holds each name registered here, in
  // this order. A template registered past this helper would be missing from the list.
  const auto add = [&names](const std::string& name, Builder builder) {
    Templates::Register(name, std::move(builder));
    names.push_back(name);
  };
  add(GamePlayHUD::GoalObjName, BuildGoal);
  add(GamePlayHUD::TargetObjName, BuildLadderStep);
  add(GamePlayHUD::HandPointerName, BuildHandPointer);
  // A word for each size of combo that the bar tells apart.
  for (int size = Core::ComboHandler::SmallestCombo; size <= Core::ComboHandler::LargestCombo; ++size) {
    const std::string name = "x" + std::to_string(size);
    // The name is captured by value because the builder may run long after this turn of the loop.
    // It serves twice: size 4 would give the template "x4" and the sprite "combo-x4", so a wider
    // range of sizes needs more sprites in the atlas.
    add(name, [name](Node& root) { BuildComboWord(root, name); });
  }
  add(GamePlayHUD::ComboFxName, BuildComboSpark);
  add(GamePlayHUD::CollectWinCoinTailObjName, BuildTail);
  add(GamePlayHUD::CollectWinCoinExplodeObjName, BuildExplosion);
  add(Core::RewardItem::CoinParticleName, BuildCoinBurst);
  return names;
}

}  // namespace scene
