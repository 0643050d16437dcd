#include "scene/tutorials/tutorial_scene.h"

#include <algorithm>

#include "core/game_director.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/templates.h"
#include "scene/draw_order.h"
#include "scene/hud/hud_layout.h"
#include "scene/hud/hud_scene.h"
#include "scene/kit/motion.h"
#include "ui/tutorials/tutorial_manager.h"
#include "ui/tutorials/tutorial_view_one.h"
#include "ui/tutorials/tutorial_view_two.h"

namespace scene {

using Core::TutorialView;

namespace {

constexpr const char* SwipeTutorial = "TutorialOne";
constexpr const char* ComboTutorial = "TutorialTwo";

template <class View>
View& BuildOverlay(Node& root, int position, Core::UITag tag) {
  root.Stretch().Add<Canvas>(DrawOrder::Tutorial);
  root.Add<Group>();
  auto& view = root.Add<View>();
  view._nuxIndex = position;
  view._levelIndex = position + 1;
  view._uiTag = tag;
  view._anim = root.Add<StateMachine>();
  return view;
}

// The starfish with the step's message.
Node& BuildSpeech(Node& root, TutorialView& view) {
  Node& plate = HudPicture(root, "plate-sand").Sized({690, 138}).Named("Speech").Node();
  const auto starfish = HudPicture(plate, "guide-starfish").Scaled(0.92f).At(Anchor::Left, {44, 6});
  starfish.Node().Add<kit::Sway>(kit::Swing{.Degrees = 6, .Period = 2.2f});
  view._message = kit::Text(plate, "", kit::Body(38), {530, 104}).At(56, 4);
  return plate;
}

// A hand that swipes to and fro over the board, along `axis`.
Node& BuildSwipe(Node& root, const HudLayout& layout, Vec2 axis) {
  Node& swipe = HudLayout::Row(root, "Swipe", layout.BoardMiddle, 0);
  HudPicture(swipe, "swipe-track").Rotated(axis.y * 90);
  kit::Picture(swipe, EffectSprite("hand"))
      .Node()
      .Add<kit::Sway>(kit::Swing{.Shift = axis * 160.f, .Period = 2});
  return swipe;
}

void Frame(Node& parent, Vec2 middle, Vec2 size) {
  Node& frame = HudPicture(parent, "focus-frame").Sized(size).At(Anchor::Top, {middle.x, -middle.y}).Node();
  frame.Add<kit::Sway>(kit::Swing{.Swell = 4.f / size, .Period = 1.1f});
}

// Darkens all but the moves and goals, and takes the tap that goes on.
Node& BuildGoalsSpotlight(Node& root, TutorialView& view, const HudLayout& layout) {
  Node& spotlight = root.AddChild("Spotlight").Stretch();
  const float u = layout.TopScale;
  const float top = 1 - (layout.GoalRow - 82 * u) / layout.Height;
  const float bottom = 1 - (layout.GoalRow + 86 * u) / layout.Height;
  kit::Shade(spotlight).Node().Span({0, top}, {1, 1});
  kit::Shade(spotlight).Node().Span({0, 0}, {1, bottom});
  Frame(spotlight, {0, layout.GoalRow + 2 * u}, Vec2{784, 196} * u);

  const auto next = kit::BareButton(spotlight, "Continue", Vec2{0}).Stretch();
  next->Clicked.Add([&view] { view.OverlayClicked(); });
  // On a plate of its own, since it stands over the pebbles.
  Node& hint = HudPicture(spotlight, "plate-water")
                   .Sized({380, 80})
                   .At(Anchor::Top, {0, -layout.GoalRow - 380})
                   .Named("Hint")
                   .Node();
  hint.Add<kit::Sway>(kit::Swing{.Swell = Vec2{0.04f}, .Period = 1.2f});
  kit::Text(hint, "Tap to continue", kit::Heading(42), {340, 60}).At(0, 2);
  return spotlight;
}

// What the overlay shows for one value of the pointer's index.
struct Pose {
  Node* Pointer = nullptr;
  // From the top; without it, the starfish says nothing.
  std::optional<float> SpeechAt;
  // Below 1 where the speech would not fit.
  float SpeechScale = 1;
};

void AddPoses(TutorialView& view, Node& speech, const std::vector<Pose>& poses) {
  auto& layer = view._anim->AddLayer();
  for (int index = 0; index < std::ssize(poses); ++index) {
    const std::string state = "Pose" + std::to_string(index);
    layer.OnInteger(TutorialView::_animKey, index, state).State(state, [&speech, poses, pose = poses[index]] {
      for (const Pose& other : poses)
        if (other.Pointer) other.Pointer->SetActive(other.Pointer == pose.Pointer);
      speech.SetActive(pose.SpeechAt.has_value()).At(Anchor::Top, {20, -pose.SpeechAt.value_or(0)});
      return speech.SetScale(0.8f * pose.SpeechScale).ScaleTo(pose.SpeechScale, 0.3f).Ease(Easing::OutBack);
    });
  }
}

// The speech in the middle of the strip under the board, where the skills stand once the tutorial is over.
// A short screen leaves too little room for the plate and the starfish that stands out above it.
Pose UnderBoard(Node* pointer, const HudLayout& layout) {
  constexpr float SpeechHeight = 176;
  const float below = layout.Height - layout.BoardBottom;
  return {pointer, layout.BoardBottom + below / 2, std::min(1.f, (below - 12) / SpeechHeight)};
}

void BuildSwipeTutorial(Node& root) {
  const HudLayout layout;
  auto& view = BuildOverlay<Core::TutorialViewOne>(root, 0, Core::UITag::NUX_1);
  const std::vector<Pose> poses{{&BuildGoalsSpotlight(root, view, layout), layout.GoalRow + 210},
                                UnderBoard(&BuildSwipe(root, layout, {1, 0}), layout),
                                UnderBoard(&BuildSwipe(root, layout, {0, 1}), layout)};
  AddPoses(view, BuildSpeech(root, view), poses);
}

void BuildComboTutorial(Node& root) {
  const HudLayout layout;
  auto& view = BuildOverlay<Core::TutorialViewTwo>(root, 1, Core::UITag::NUX_2);
  Node& pointer = root.AddChild("Pointer").Stretch();
  BuildSwipe(pointer, layout, {1, 0});
  Frame(pointer, {(HudLayout::LadderWidth + HudLayout::MeterGap) / 2 * layout.TopScale, layout.MeterRow},
        Vec2{HudLayout::ComboWidth + 34, 106} * layout.TopScale);
  // After the swipe, the cards and the skill guide speak for themselves.
  AddPoses(view, BuildSpeech(root, view), {{}, UnderBoard(&pointer, layout)});
}

}  // namespace

void RegisterTutorialTemplates() {
  Templates::Register(SwipeTutorial, BuildSwipeTutorial);
  Templates::Register(ComboTutorial, BuildComboTutorial);
}

void BuildTutorials(Node& root, Core::GameDirector& director) {
  auto& manager = root.AddChild("TutorialManager").Add<Core::TutorialManager>();
  manager._tutorialViewPrefs = {SwipeTutorial, ComboTutorial};
  director._tutorialManager = manager;
}

}  // namespace scene
