/*
 * Paints the two menu backgrounds, a beach and a sea bed, from a masked backdrop picture with
 * props laid over it, and sets the props moving. Props are placed from the centre of the scenery,
 * so they keep to the same spots of the picture on any screen. Placing comes before motion in each
 * chain, because Sway and Drift take their start from the node's pose at creation. Where something
 * must both travel and rock, Drift goes on a parent and Sway on its child, since both write the
 * offset of their own node.
 */
#include "scene/menus/scenery.h"

#include <algorithm>

#include "engine/anim/particles.h"
#include "engine/canvas/mask.h"
#include "engine/platform/screen.h"
#include "engine/scene/per_run.h"
#include "scene/kit/motion.h"

namespace scene {
namespace {

using kit::Drift;
using kit::Sway;
using kit::Swing;

Node& Prop(Node& parent, std::string_view sprite, Vec2 position, float scale = 1) {
  return kit::Picture(parent, MenuSprite(sprite)).At(Anchor::Center, position).Scaled(scale).Node();
}

// The picture is as tall as the tallest screen, and keeps its scale so that props stay in their places on it.
Node& Backdrop(Node& page, std::string_view sprite) {
  Node& scenery = page.AddChild("Scenery").Stretch();
  scenery.Add<Mask>();
  Node& picture = Prop(scenery, sprite, {0, 0});
  // On a screen that is taller still, a stretched picture is better than a gap.
  const Vec2 screen = PerRun<Screen>().Size();
  // A picture 900 by 2000 needs no stretch on a screen of 1080 by 2400, as 900 * 2.22 = 2000. On
  // one of 1080 by 2640 it needs 2200, and so a vertical scale of 1.1.
  picture.SetScale({1, std::max(1.f, picture.Size().x * screen.y / screen.x / picture.Size().y)});
  // Answers the frame and not the picture, so that props added to it are not stretched along.
  return scenery;
}

void AddSky(Node& scenery) {
  struct Cloud {
    Vec2 Position;
    float Scale, Speed;
  };
  for (const Cloud& cloud :
       {Cloud{{-250, 760}, 1, 9}, Cloud{{190, 640}, 0.75f, 6}, Cloud{{-90, 470}, 0.6f, 5},
        Cloud{{120, 250}, 0.5f, 3}, Cloud{{-330, 330}, 0.8f, 7}})
    Prop(scenery, "cloud", cloud.Position, cloud.Scale).Add<Drift>(cloud.Speed);

  // Drift counts its node's width into the lap, so the flock is given one of 260: it turns back
  // only once the gulls, which trail as far as 104 to the left, have room to leave the view.
  Node& flock = scenery.AddChild("Gulls").SetSize({260, 0}).SetOffset({-60, 205});
  flock.Add<Drift>(26);
  // Puts each gull 0.3 of a beat ahead of the one before, so that they do not flap as one.
  float beat = 0;
  for (const Vec2 place : {Vec2{0, 0}, Vec2{-62, 26}, Vec2{-104, -8}})
    Prop(flock, "gull", place, 0.7f)
        .Add<Sway>(Swing{.Shift = {0, 4}, .Swell = {0, 0.4f}, .Period = 0.9f, .Phase = beat += 0.3f});
}

void AddSea(Node& scenery) {
  Node& voyage = scenery.AddChild("Voyage").SetSize({120, 0}).SetOffset({-250, 70});
  voyage.Add<Drift>(7);
  Prop(voyage, "sailboat", {0, 0}, 0.8f).Add<Sway>(Swing{.Shift = {0, 2}, .Degrees = 4, .Period = 3.4f});
  Prop(scenery, "surf", {0, -50}).Add<Sway>(Swing{.Shift = {22, 9}, .Period = 5.5f});
}

void AddTidePool(Node& scenery) {
  // On a squat screen the pool shrinks about its upper rim, which stays on the sand line, and rises a little,
  // so that its lower rim clears the level's tag under it.
  const float squat = Squatness();
  const float scale = 1 - 0.12f * squat;
  // The rim lies 125 from the centre at full size. On a tall screen it spans 30 down to -220. On
  // the squattest the scale is 0.88 and the centre 45 - 110 = -65, which gives 45 down to -175.
  Node& pool = Prop(scenery, "tide-pool", {0, 30 + 15 * squat - 125 * scale}, scale);
  struct Pebble {
    const char* Sprite;
    Vec2 Position;
    float Size, Tilt;
  };
  // Steps of 0.37 run past a full turn, which does no harm to a sine: the third pebble's 1.11 acts
  // as 0.11, and no two of the five move together.
  float phase = 0;
  for (const Pebble& pebble : {Pebble{"pebble-4", {-92, 52}, 118, 10}, Pebble{"pebble-16", {96, 52}, 122, -9},
                               Pebble{"pebble-2", {-164, 4}, 116, 14}, Pebble{"pebble-8", {164, 2}, 116, -12},
                               Pebble{"pebble-32", {0, 18}, 164, 0}})
    kit::Icon(pool, &Atlas::Load("BoardObjects").Get(pebble.Sprite), pebble.Size)
        .At(Anchor::Center, pebble.Position)
        .Rotated(pebble.Tilt)
        .Node()
        .Add<Sway>(Swing{.Shift = {0, 6}, .Degrees = 3, .Period = 2.8f, .Phase = phase += 0.37f});
  AddCrab(scenery, {306, -192}, 0.8f);
}

void AddBubbles(Node& scenery) {
  // With 2.5 bubbles a second and lives of 4 to 7 seconds, some 10 to 18 are there at a time once
  // the emitter has run for a while.
  scenery.AddChild("Bubbles").SetOffset({0, -150}).Add<ParticleEmitter>(ParticleStyle{
      .Sprites = {&Atlas::Load("Effects").Get("bubble")},
      .Colors = {kit::Foam.WithAlpha(0.6f)},
      .PerSecond = 2.5f,
      .Area = {800, 900},
      .Life = {4, 7},
      .Speed = {45, 100},
      .Direction = {84, 96},
      .Size = {14, 44},
      .FadeIn = 0.2f,
  });
}

}  // namespace

float Squatness() {
  const Vec2 screen = PerRun<Screen>().Size();
  constexpr float Tall = 16.f / 9, Squat = 4.f / 3;
  // A 2:3 screen has a ratio of 1.5, so it gets (1.778 - 1.5) / 0.444 = 0.625. The clamp keeps
  // taller screens at 0, so callers can use the result as a share without checking it.
  return std::clamp((Tall - screen.y / screen.x) / (Tall - Squat), 0.f, 1.f);
}

void AddSeaside(Node& page) {
  Node& scenery = Backdrop(page, "seaside");
  AddSky(scenery);
  AddSea(scenery);
  AddTidePool(scenery);
  kit::Picture(scenery, MenuSprite("fronds"))
      .At(Anchor::TopRight, {24, 22})
      .Node()
      .SetPivot(Anchor::TopRight)
      .Add<Sway>(Swing{.Degrees = 2.5f, .Period = 4.5f});
  // Low enough on a squat screen to clear the balance in the corner above it.
  const Vec2 screen = PerRun<Screen>().Size();
  // The page counts as 800 wide, so 800 * y / x is its height. At 9:16 the logo hangs 398 - 96 =
  // 302 below the top; at 3:4 the formula gives 203 and the floor of 214 takes over.
  const float fromTop = std::max(0.28f * 800 * screen.y / screen.x - 96, 214.f);
  kit::Picture(page, MenuSprite("logo"))
      .At(Anchor::Top, {0, -fromTop})
      .Scaled(0.92f)
      .Node()
      .Add<Sway>(Swing{.Shift = {0, 6}, .Period = 4});
}

void AddLagoon(Node& page) {
  Node& scenery = Backdrop(page, "lagoon");
  Prop(scenery, "fish", {-220, 330}, 0.8f).Add<Drift>(38);
  Prop(scenery, "fish", {150, 520}, 0.6f).Add<Drift>(26);
  Prop(scenery, "fish", {60, -520}).Add<Drift>(46);
  // The pivot at the bottom lets the kelp bend from its foot. Its place also sets its phase,
  // -0.372 and 0.368, so the two plants are out of step.
  for (const float x : {-372.f, 368.f})
    Prop(scenery, "kelp", {x, -420}, 1.3f)
        .SetPivot(Anchor::Bottom)
        .Add<Sway>(Swing{.Degrees = 5, .Period = 4, .Phase = x / 1000});
  AddBubbles(scenery);
}

void AddPageTitle(Node& page, std::string title) {
  kit::Ribbon(page, std::move(title), 560).At({0.5f, 0.9f}, {0, 16});
}

void AddCrab(Node& parent, Vec2 position, float scale) {
  // The negative angle turns the crab clockwise while it shifts to the right, so it leans the way
  // it moves.
  Prop(parent, "crab", position, scale).Add<Sway>(Swing{.Shift = {7, 0}, .Degrees = -3, .Period = 1.7f});
}

}  // namespace scene
