/*
 * Steps an application frame by frame and checks the life of nodes and what hangs on frames:
 * hooks, routines, templates, work posted from other threads, the clock and touches. Probes write
 * each hook they receive into one string owned by the fixture, so the order across a test can be
 * read as a sentence. LogCapture holds the exceptions that hooks and routines let escape.
 * Destroying and posting take effect in a later step, so the checks depend on how many steps come
 * before them.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/scene/main_thread.h"
#include "engine/scene/routines.h"
#include "engine/scene/templates.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Probe : Component {
  explicit Probe(std::string& story) : Story(story) {}

  void OnCreate() override { Story += Wired ? "create(wired) " : "create "; }
  void OnEnable() override { Story += "enable "; }
  void OnFirstFrame() override { Story += "first "; }
  void OnFrame() override {
    Story += "frame ";
    if (EachFrame) EachFrame();
  }
  void OnLateFrame() override { Story += "late "; }
  void OnDisable() override { Story += "disable "; }
  void OnAppPause(bool paused) override { Story += paused ? "pause " : "resume "; }
  void OnDestroy() override { Story += "destroy "; }

  std::string& Story;
  bool Wired = false;
  std::function<void()> EachFrame;
};

class SceneTest : public testing::Test {
 protected:
  Probe& AddProbe() { return Scene::Root().AddChild("probe").Add<Probe>(story); }

  // Declared before the application and so destroyed after it: probes that live until the
  // application ends can still write here.
  std::string story;
  Application app;
  support::LogCapture log;
};

TEST_F(SceneTest, HooksRunInOrderOnceTheTreeIsWired) {
  // Wired is set after Add returns, and yet OnCreate sees it, because the hooks wait until the
  // building function is done.
  Node& node = Scene::Build("tree", Scene::Root(), [&](Node& root) { root.Add<Probe>(story).Wired = true; });
  app.Step();
  app.SetPaused(true);
  app.Step();
  app.SetPaused(false);
  node.SetActive(false);
  app.Step();
  node.SetActive(true);
  // Destroy lets the node finish the next frame: "frame late" still comes before "disable
  // destroy". The steps while paused and while switched off add nothing, and "first" does not come
  // again after switching back on.
  node.Destroy();
  app.Step();
  EXPECT_EQ(story,
            "create(wired) enable first frame late pause resume disable enable frame late disable destroy ");
}

TEST_F(SceneTest, AHookMayThrowOrDestroyItsNodeWithoutHarmToTheFrame) {
  const Handle<Probe> first = AddProbe();
  first->EachFrame = [&] {
    // The throw follows the request to destroy, so both must be honoured: one logged exception in
    // two steps shows that the hook did not run again.
    first->Node().Destroy();
    throw std::runtime_error("boom");
  };
  int frames = 0;
  AddProbe().EachFrame = [&] { ++frames; };
  app.Step(2);
  EXPECT_EQ(frames, 2);
  EXPECT_THAT(log.Messages(LogKind::Exception), ElementsAre("boom"));
  EXPECT_FALSE(first);
  EXPECT_THROW(first->Node(), std::logic_error);
}

TEST_F(SceneTest, AnchorsAndTransformsCompose) {
  Node& panel = Scene::Root().AddChild("panel").SetSize({200, 100}).SetScale(2).SetRotation(90);
  Node& corner = panel.AddChild("corner").At(Anchor::TopRight, {-10, -10});
  // The panel's top right corner is at 100, 50 from its centre, and the offset makes that 90, 40.
  // Scaled by 2 it is 180, 80, and the quarter turn takes it to the -80, 180 expected below.
  // Stretching takes its margins off both sides: 200 - 20 and 100 - 10.
  EXPECT_EQ(corner.LocalPosition(), Vec2(90, 40));
  EXPECT_EQ(panel.AddChild("inside").Stretch({10, 5}).Size(), Vec2(180, 90));
  corner.SetParentKeepingWorld(Scene::Root());
  EXPECT_NEAR(corner.WorldPosition().x, -80, 1e-3);
  EXPECT_NEAR(corner.WorldPosition().y, 180, 1e-3);
  EXPECT_NEAR(corner.Scale().x, 2, 1e-3);
}

Task<int> SlowAnswer() {
  co_await Seconds(0.5f);
  co_return 42;
}

TEST_F(SceneTest, NestedRoutinesKeepTimeAndEndWithTheirNode) {
  int answer = 0;
  const auto ask = [](int& result) -> Routine { result += co_await SlowAnswer(); };
  AddProbe().StartRoutine(ask(answer));
  Probe& switchedOff = AddProbe();
  switchedOff.StartRoutine(ask(answer));
  // Switching the node off ends its routine, and switching it on does not revive it; otherwise the
  // answers would add up to 84.
  switchedOff.Node().SetActive(false).SetActive(true);
  // Half a second is 30 frames here, so the answer is due in the thirtieth and not before.
  app.Step(29);
  EXPECT_EQ(answer, 0);
  app.Step();
  EXPECT_EQ(answer, 42);
  EXPECT_TRUE(app.IsAtRest());
}

TEST_F(SceneTest, ARoutineMayStopItselfOrThrow) {
  int reached = 0;
  Probe& owner = AddProbe();
  owner.StartRoutine([](Probe& self, int& step) -> Routine {
    co_await NextFrame();
    // Stopping does not cut the routine off in mid-step: it runs on to its next wait, so `step`
    // becomes 1 but never 2.
    self.StopRoutines();
    step = 1;
    co_await NextFrame();
    step = 2;
  }(owner, reached));
  AddProbe().StartRoutine([]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("late");
  }());
  app.Step(3);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(Routines::Count(), 0);
  EXPECT_THAT(log.Messages(LogKind::Exception), ElementsAre("late"));
}

TEST_F(SceneTest, TemplatesLoadLaterAndPrototypesStayDormant) {
  Templates::Register("Buoy", [&](Node& root) { root.Add<Probe>(story); });
  std::vector<bool> loaded;
  Routines::Start(Scene::Root(), [](std::vector<bool>& results) -> Routine {
    for (const char* name : {"Buoy", "Missing"}) {
      const Handle<Node> prototype = co_await Templates::LoadAsync(name);
      results.push_back(static_cast<bool>(prototype));
    }
  }(loaded));
  // Even a registered template is not delivered at once. One step then brings both results, with
  // an empty handle for the unknown name.
  EXPECT_TRUE(loaded.empty());
  app.Step();
  EXPECT_THAT(loaded, ElementsAre(true, false));
  EXPECT_EQ(story, "");
  // The prototype is alive but counts as no node of the scene, and its probe has received no hook.
  EXPECT_EQ(Scene::CountNodes(), 0);
}

TEST_F(SceneTest, WorkFromAnotherThreadRunsInTheNextFrame) {
  std::thread::id ranOn;
  // The ticket is made on this thread, before the other one starts. Joining makes sure that the
  // work is posted before the checks, and that it waits for the step.
  std::thread([&, ticket = Continuation()] {
    ticket.Post([&] { ranOn = std::this_thread::get_id(); });
  }).join();
  EXPECT_FALSE(app.IsAtRest());
  app.Step();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_TRUE(app.IsAtRest());
}

TEST_F(SceneTest, AStallIsNotOneHugeStep) {
  Clock::Tick(30);
  // Game time is capped at the longest step, while real time keeps the full 30 seconds.
  EXPECT_FLOAT_EQ(Clock::DeltaTime(), Clock::LongestStep);
  EXPECT_DOUBLE_EQ(Clock::RealTime(), 30);
}

TEST_F(SceneTest, AFlickInsideOneFrameShowsEveryStageAndIsNoMouse) {
  Input::Press(PointerDevice::Finger, {0, 0});
  Input::Press(PointerDevice::Mouse, {5, 5});
  Input::Release(PointerDevice::Finger, {50, 0});
  // Press and release arrive before any frame, yet each phase gets a frame of its own, and the
  // fourth frame has no touch. The mouse press during the touch must not show in any of them.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
    app.Step();
    EXPECT_EQ(Input::FirstTouch().value().Phase, phase);
    EXPECT_FALSE(Input::MouseWentDown() || Input::MouseIsHeld() || Input::MouseWentUp());
  }
  app.Step();
  EXPECT_FALSE(Input::FirstTouch());
}

}  // namespace
}  // namespace engine
