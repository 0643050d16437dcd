/*
 * Checks easing curves, tweens, sequences and the state machine by stepping an application through
 * fixed stretches of time and reading the node they act on. Tweens advance inside the steps, so
 * nothing moves between two of them. The slides are linear, which lets the expected positions be
 * worked out by hand.
 */
#include "engine/anim/tween.h"

#include <gmock/gmock.h>

#include "engine/anim/state_machine.h"
#include "engine/application.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

class TweenTest : public testing::Test {
 protected:
  float X() const { return node.Offset().x; }
  Tween SlideTo(float x, float seconds) { return node.OffsetTo({x, 0}, seconds).Ease(Easing::Linear); }

  Application app;
  Node& node = Scene::Root().AddChild("node");
};

TEST(Easing, CurvesPassThroughKnownPoints) {
  // Worked from the formulas: OutQuad is 1 - 0.5² = 0.75, InOutCubic is 4 · 0.25³ = 0.0625, and
  // InOutQuint is 1 - 16 · 0.25⁵ = 0.9844. InBack dips below zero before it rises.
  const std::tuple<Easing, float, float> points[] = {
      {Easing::InSine, 0.5f, 0.2929f},      {Easing::OutQuad, 0.5f, 0.75f},
      {Easing::InOutCubic, 0.25f, 0.0625f}, {Easing::InOutQuint, 0.75f, 0.9844f},
      {Easing::InBack, 0.5f, -0.0877f},     {Easing::OutBounce, 0.5f, 0.7656f},
      {Easing::OutFlash, 0.5f, 0.75f}};
  for (const auto& [easing, t, expected] : points)
    EXPECT_NEAR(Ease(easing, t), expected, 1e-3) << int(easing);
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
  // Without a type the second loop runs backwards: at 0.75 s it is halfway back at 5, and at 1 s
  // it is at 0 again. A restarting loop would also be at 5 halfway, so the end is what tells them
  // apart.
  SlideTo(10, 0.5f).Loops(2);
  app.StepSeconds(0.75);
  EXPECT_NEAR(X(), 5, 0.01);
  app.StepSeconds(0.25);
  EXPECT_EQ(X(), 0);
  SlideTo(10, 0.5f).Loops(2, LoopType::Restart);
  app.StepSeconds(1);
  EXPECT_EQ(X(), 10);
  EXPECT_TRUE(app.IsAtRest());
}

TEST_F(TweenTest, ASequenceRunsStepsAndCallsOnItsTimeLine) {
  float seenAtCall = 0;
  // The delay holds back the whole sequence although it is set last. At 0.75 s the sequence is
  // 0.25 s old: the slide is at 5 and the scaling, which runs beside it, is done. At 1.25 s the
  // second slide is halfway from 10 to 20.
  Sequence(node)
      .Then(SlideTo(10, 0.5f))
      .With(node.ScaleTo(2, 0.25f))
      .Call([&] { seenAtCall = X(); })
      .Then(SlideTo(20, 0.5f))
      .Delay(0.5f);
  app.StepSeconds(0.75);
  EXPECT_NEAR(X(), 5, 0.01);
  EXPECT_EQ(node.Scale().x, 2);
  app.StepSeconds(0.5);
  EXPECT_EQ(seenAtCall, 10);
  EXPECT_NEAR(X(), 15, 0.01);
}

TEST_F(TweenTest, CallbacksMayKillRestartAndThrow) {
  const Sequence selfKilling(node);
  // The call comes before the slide to 99, so killing the sequence from inside it must keep X at
  // 0.
  selfKilling.Call([&] { selfKilling.Kill(); }).Then(SlideTo(99, 0));
  bool wasTweening = true;
  // By the time of its completion call the tween no longer counts as running. The tween started
  // there must still reach 3 although the callback then throws; the exception ends up as one
  // logged error.
  node.ScaleTo(2, 0.1f).OnComplete([&] {
    wasTweening = Tweens::IsTweening(node);
    node.ScaleTo(3, 0.1f);
    throw std::runtime_error("boom");
  });
  app.StepSeconds(0.5);
  EXPECT_EQ(X(), 0);
  EXPECT_FALSE(wasTweening);
  EXPECT_EQ(node.Scale().x, 3);
  EXPECT_EQ(Log::ErrorCount(), 1);
}

TEST_F(TweenTest, APausedTweenWaitsAndOneWithoutTargetDies) {
  int pauses = 0, completions = 0;
  const Tween slide = SlideTo(10, 0.1f).OnPause([&] { ++pauses; }).OnComplete([&] { ++completions; });
  slide.Pause();
  // Pausing what is already paused does not call OnPause again.
  slide.Pause();
  app.StepSeconds(0.5);
  EXPECT_EQ(X(), 0);
  slide.Play();
  // The tween is playing again when its node goes, so it must vanish without a completion call.
  node.Destroy();
  app.StepSeconds(0.5);
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, AStateMachineFollowsTriggersIntegersAndClipEnds) {
  int events = 0;
  auto& machine = node.Add<StateMachine>();
  // The first state added is the one the layer starts in. OnInteger names no state to leave, so it
  // also applies in "Open".
  machine.AddLayer()
      .State("Shut")
      .State("Opening", [&] { return Sequence(node).Wait(0.1f).Call([&] { ++events; }); })
      .State("Open")
      .State("Broken")
      .OnTrigger("Open", "Shut", "Opening")
      .OnClipEnd("Opening", "Open")
      .OnInteger("damage", 2, "Broken");
  // Triggers are looked at during a step, so one that is set and reset before it has no effect.
  machine.SetTrigger("Open");
  machine.ResetTrigger("Open");
  app.Step();
  EXPECT_TRUE(machine.IsIn("Shut"));
  machine.SetTrigger("Open");
  // Long enough for the clip of 0.1 s to run, make its call and end, which leads on to "Open".
  app.StepSeconds(0.5);
  EXPECT_TRUE(machine.IsIn("Open"));
  EXPECT_EQ(events, 1);
  machine.SetInteger("damage", 2);
  app.Step();
  EXPECT_TRUE(machine.IsIn("Broken"));
}

}  // namespace
}  // namespace engine
