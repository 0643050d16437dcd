/*
 * Plays presses, moves and releases into the stage and compares what buttons, relays, toggles and
 * scroll views report, next to checks of hit testing and of row layout. Handlers append words to
 * the shared `_story`, and TakeStory hands it over and empties it, so a check covers what happened
 * since the last one. Scrolling reuses these helpers on a row of buttons inside a scroll view,
 * where a drag and a click compete for the same press.
 */
#include <glm/geometric.hpp>

#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/row_layout.h"
#include "engine/canvas/scroll_view.h"
#include "stage.h"
#include "support/log_capture.h"

namespace engine {
namespace {

class Pointer : public Stage {
 protected:
  Button& AddButton(Node& node) {
    Button& button = node.Add<Button>();
    button.Held.Add([this](bool held) { _story += held ? "down " : "up "; });
    button.Clicked.Add([this] { _story += "click "; });
    return button;
  }
  std::string TakeStory() { return std::exchange(_story, {}); }

  std::string _story;
};

TEST_F(Pointer, AClickNeedsPressAndReleaseOnTheSameButton) {
  Node& node = AddBox(_canvas, {50, 50}, {100, 100});
  Button& button = AddButton(node);
  // This area lies to the right of the button's own box, so the press at 160, 60 reaches the
  // button through its child.
  AddBox(node, {100, 0}, {30, 30}).Add<HitArea>();
  const struct {
    Vec2 From, To;
    std::string Story;
  } cases[] = {
      {{60, 60}, {60, 60}, "down up click "},   {{60, 60}, {62, 61}, "down up click "},
      {{60, 60}, {10, 10}, "down up "},         {{10, 10}, {60, 60}, ""},
      {{160, 60}, {162, 61}, "down up click "},
  };
  // A release elsewhere still sends "up" but no click, and a press that began outside gives the
  // button nothing, even if it ends there.
  for (const auto& [from, to, story] : cases) {
    Input::Press(PointerDevice::Finger, from);
    Release(to);
    EXPECT_EQ(TakeStory(), story);
  }

  button.IsInteractable = false;
  Tap({60, 60});
  button.IsInteractable = true;
  // The button's own flag is on again here, so it is the group above it that stops the second tap.
  _canvas.Add<Group>().IsInteractable = false;
  Tap({60, 60});
  EXPECT_EQ(TakeStory(), "");
}

// As on a phone: a finger that travels farther than a tap does drags, even when it ends where it began.
TEST_F(Pointer, APressThatTravelsClicksNothingYetStaysDownWhereNoDragTakesIt) {
  AddButton(AddBox(_canvas, {50, 50}, {100, 100}));
  // The button gives up its press while the finger is still moving, so the release adds nothing.
  // The relay stays down until the release, and yet reports no click after a travel of 80.
  PointerRelay& layer = AddBox(_canvas, {0, 200}, {200, 200}).Add<PointerRelay>();
  layer.Down.Add([this] { _story += "press "; });
  layer.Up.Add([this] { _story += "lift "; });
  layer.Clicked.Add([this] { _story += "tap "; });
  const struct {
    std::vector<Vec2> Path;
    std::string WhileDown, AtTheEnd;
  } cases[] = {
      {{{60, 60}, {140, 60}}, "down up ", ""},
      {{{60, 60}, {140, 60}, {60, 60}}, "down up ", ""},
      {{{100, 300}, {180, 300}}, "press ", "lift "},
  };
  for (const auto& [path, whileDown, atTheEnd] : cases) {
    Press(path.front());
    for (const Vec2 to : path) Move(to);
    EXPECT_EQ(TakeStory(), whileDown);
    Release(path.back());
    EXPECT_EQ(TakeStory(), atTheEnd);
  }
}

TEST_F(Pointer, TheTopmostSolidAreaIsHit) {
  Node& world = Scene::Root().AddChild("World").SetSize({1, 1});
  HitArea& inWorld = world.Add<HitArea>();
  const Vec2 middle = ScreenCenterOf(world);
  EXPECT_EQ(middle, (Vec2{100, 200}));
  EXPECT_EQ(HitTest(middle), nullptr);
  // Areas outside a canvas are hit once the camera has a raycaster; before that the same point
  // hits nothing.
  _camera.Node().Add<WorldRaycaster>();
  EXPECT_EQ(HitTest(middle), &inWorld);

  Node& panel = AddBox(AddCanvas(5), {0, 0}, {50, 50});
  // The area is as large as the screen and so reaches far beyond its panel of 50 by 50, which is
  // what lets the mask below make a difference.
  HitArea& upper = AddBox(panel, {0, 0}, {Width, Height}).Add<HitArea>();
  HitArea& lower = AddCanvas(4).Add<HitArea>();
  Group& group = panel.Add<Group>();
  // Being invisible does not keep an area from being hit; BlocksPointer, further down, does.
  group.Alpha = 0;
  EXPECT_EQ(HitTest(middle), &upper);
  // The mask cuts hits down to the panel: the middle now falls through to the canvas at 4, while
  // 10, 10 still meets the upper area.
  panel.Add<Mask>();
  EXPECT_EQ(HitTest(middle), &lower);
  EXPECT_EQ(HitTest({10, 10}), &upper);
  panel.SetScale(0);
  EXPECT_EQ(HitTest({25, 25}), &lower);
  panel.SetScale(1);
  group.BlocksPointer = false;
  EXPECT_EQ(HitTest({10, 10}), &lower);
  // Order 6 lifts the world's area above the canvas at 4, which took the hit in the middle until
  // now.
  inWorld.SortingOrder = 6;
  EXPECT_EQ(HitTest(middle), &inWorld);
}

TEST_F(Pointer, HandlersMayVanishOrThrowInTheMiddleOfAPress) {
  Node& node = _canvas.AddChild("Button").Stretch();
  AddButton(node);
  Press({5, 5});
  // A button switched off during a press still reports "up" but no click, whereas the destroyed
  // one below reports nothing more.
  node.SetActive(false);
  Release({5, 5});
  EXPECT_EQ(TakeStory(), "down up ");

  node.SetActive(true);
  Press({5, 5});
  node.Destroy();
  _app.Step();
  Release({90, 90});
  EXPECT_EQ(TakeStory(), "down ");

  const support::LogCapture log;
  // The relay and the toggle share the canvas's node. The relay's exception is logged once for
  // each tap and must not keep the toggle from its click.
  _canvas.Add<PointerRelay>().Down.Add([] { throw std::runtime_error("oops"); });
  Toggle& toggle = _canvas.Add<Toggle>();
  toggle.Changed.Add([this](bool isOn) { _story += isOn ? "on " : "off "; });
  Tap({5, 5});
  Tap({5, 5});
  EXPECT_EQ(TakeStory(), "on off ");
  EXPECT_EQ(log.Messages(LogKind::Exception).size(), 2u);
}

// A row of five boxes, each as wide as the view.
class Scrolling : public Pointer {
 protected:
  Scrolling() {
    _view.Content = _content;
    _view.Vertical = false;
    _content.Add<RowLayout>().FitsWidth = true;
    for (int i = 0; i < 5; ++i) AddButton(_content.AddChild("Item").SetSize({Width, Height}));
    // The content starts with no width; a frame lets the row lay out its boxes and fit the content
    // to them before the view is scrolled to the middle.
    _app.Step();
    _view.SetNormalizedX(0.5f);
  }

  // Takes hold in the middle, and then moves `distance` in ten frames.
  void Drag(float distance) {
    Press({100, 200});
    // The finger first moves 10 to the side, which makes it a drag, and scrolling counts from
    // there: Drag(-50) goes from 100 to 90 and on to 40, and scrolls by 50, not 60.
    const float grip = 100 + std::copysign(10.f, distance);
    for (int i = 0; i <= 10; ++i) Move({grip + distance * i / 10, 200 + i});
  }
  void LetGo() { Release(Input::Pointer().Position); }
  // Five boxes less the one in view leave four widths, 800 in all, so the position 0.5 that the
  // tests start from reads as 400.
  float Scrolled() const { return _view.NormalizedPosition().x * 4 * Width; }

  ScrollView& _view = _canvas.Add<ScrollView>();
  Node& _content = _canvas.AddChild("Content").SetSize({0, Height});
};

TEST_F(Scrolling, ADragTakesThePressFromAButtonButAWobbleDoesNot) {
  Press({100, 200});
  Release({102, 201});
  EXPECT_EQ(TakeStory(), "down up click ");
  Drag(-50);
  EXPECT_EQ(TakeStory(), "down up ");
  EXPECT_NEAR(Scrolled(), 450, 0.1);
  // The finger also rose by 10 during the drag, which must not show, as the view does not scroll
  // vertically.
  EXPECT_EQ(_content.Offset().y, 0);
  _app.StepSeconds(0.5);
  LetGo();
  _app.StepSeconds(1);
  EXPECT_EQ(TakeStory(), "");
  EXPECT_NEAR(Scrolled(), 450, 0.1) << "a finger that rested leaves no glide";
}

TEST_F(Scrolling, AFlickGlidesAndAnEndSpringsBack) {
  Drag(-50);
  LetGo();
  _app.StepSeconds(4);
  const float rest = Scrolled();
  EXPECT_GT(rest, 500);
  _app.StepSeconds(1);
  // Exact equality, because a glide has to come to a full stop and not creep on.
  EXPECT_EQ(Scrolled(), rest);

  // From beyond 500, a full 600 would lead past 1100. Staying below 1000 shows that the content
  // follows the finger less once it is past its end at 800.
  Drag(-600);
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Gt(820), testing::Lt(1000)));
  LetGo();
  _app.StepSeconds(2);
  EXPECT_NEAR(Scrolled(), 800, 0.2);
}

TEST_F(Scrolling, ADragEndsAScrollThatIsUnderWay) {
  _view.ScrollXTo(0.25f, 0.2f);
  _app.StepSeconds(0.3);
  EXPECT_NEAR(Scrolled(), 200, 0.1);
  // Five seconds are far longer than the drag lasts, so the tween can't have ended by itself.
  const Tween scroll = _view.ScrollXTo(1, 5);
  Drag(20);
  EXPECT_FALSE(scroll.IsAlive());
}

TEST_F(Scrolling, TheEndOfADragCarriesOnlyARecentMovement) {
  struct Listener : Component, DragHandler {
    void OnEndDrag(const PointerEvent& event) override { Delta = event.Delta; }
    Vec2 Delta{0};
  };
  const Listener& listener = _canvas.Add<Listener>();
  Drag(-50);
  LetGo();
  // Drag covers -50 in ten moves and rises by 1 with each, so the last one is -5, 1. After a rest
  // of 0.3 seconds it no longer counts.
  EXPECT_EQ(listener.Delta, (Vec2{-5, 1}));
  Drag(-50);
  _app.StepSeconds(0.3);
  LetGo();
  EXPECT_EQ(listener.Delta, Vec2{0});
}

TEST_F(Pointer, ARowLinesUpItsActiveChildren) {
  Node& row = AddBox(_canvas, {0, 0}, {200, 100});
  // The active boxes and the gap take 40 + 10 + 20 = 70, so aligned to the right they begin at
  // 130: the first is centred at 150 and the last at 190. Their tops are at 100, which puts the
  // centres at 90 and 70. The hidden box takes no room, and the last one's pivot does not shift
  // it.
  row.Add<RowLayout>(10).Alignment = Anchor::TopRight;
  const Node& first = row.AddChild("First").SetSize({40, 20});
  row.AddChild("Hidden").SetSize({99, 99}).SetActive(false);
  const Node& last = row.AddChild("Last").SetPivot(Anchor::BottomLeft).SetSize({20, 60});
  _app.Step();
  EXPECT_LT(glm::distance(ScreenCenterOf(first), Vec2{150, 90}), 0.01);
  EXPECT_LT(glm::distance(ScreenCenterOf(last), Vec2{190, 70}), 0.01);
}

}  // namespace
}  // namespace engine
