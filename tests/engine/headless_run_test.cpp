/*
 * Runs whole applications without a window, one in fixed steps and one in real time. The first
 * kind must give equal pictures for equal seeds, and the second must hold its frame rate and limit
 * the step after a stall.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/canvas/image.h"
#include "engine/platform/clock.h"
#include "engine/platform/random.h"
#include "engine/scene/routines.h"
#include "stage.h"

namespace engine {
namespace {

// What a run of a few seconds leaves on the screen: particles, a tween and a routine that rolls its waits.
Bitmap PictureOfARun(std::uint64_t seed) {
  Application app({.Width = 200, .Height = 400, .Seed = seed});
  Camera& camera = Scene::Root().AddChild("Camera").Add<Camera>();
  Node& canvas = Scene::Root().AddChild("Canvas");
  canvas.Add<Canvas>(0, camera).ReferenceWidth = 200;
  canvas.Get<Canvas>().Fit();

  canvas.AddChild("Sparks")
      .SetSize({200, 400})
      .Add<ParticleEmitter>(
          ParticleStyle{.PerSecond = 40, .Life = {0.5f, 2}, .Speed = {20, 90}, .Size = {2, 6}});
  Node& box = canvas.AddChild("Box").SetSize({30, 30});
  Image& image = box.Add<Image>();
  image.IsSolid = true;
  // Takes 1.7 seconds where the run lasts 1.3, so the picture catches the box on its way.
  box.MoveLocalTo({60, -120}, 1.7f).Ease(Easing::InOutBack);
  // The image is passed as an argument and not captured: the lambda is gone after this statement,
  // while a coroutine keeps its parameters for as long as it runs.
  image.StartRoutine([](Image& tinted) -> Routine {
    for (int hop = 0; hop < 5; ++hop) {
      co_await Seconds(Random::Range(1, 4) / 10.f);
      tinted.Tint = Color::Hex(static_cast<std::uint32_t>(Random::Range(0, 0xFFFFFF)));
    }
  }(image));

  app.StepSeconds(1.3);
  // 1.3 seconds must come to exactly 78 steps, a sixtieth of a second each, or two runs could end
  // a frame apart.
  EXPECT_DOUBLE_EQ(Clock::Time(), 78 * Application::FixedStep);
  return TakePicture();
}

TEST(HeadlessRun, TheSameSeedDrawsTheSameFrame) {
  const Bitmap first = PictureOfARun(7);
  const auto pixels = [](const Bitmap& picture) {
    std::vector<Pixel> all;
    for (int y = 0; y < picture.Height(); ++y) {
      all.insert(all.end(), picture.Row(y), picture.Row(y) + picture.Width());
    }
    return all;
  };
  // Both runs share one process, so anything the first left behind in the random numbers or the
  // scene would show here.
  EXPECT_EQ(pixels(PictureOfARun(7)), pixels(first));
  EXPECT_NE(pixels(PictureOfARun(8)), pixels(first));
}

// In real time, frames keep to the cap, and a frame that stalls does not throw the game far ahead.
TEST(HeadlessRun, RealTimeFramesKeepToTheCapAndAStallIsOneShortStep) {
  Application app;
  Clock::SetTargetFrameRate(20);
  std::vector<float> steps;
  Routines::Start(Scene::Root(), [](std::vector<float>& seen) -> Routine {
    co_await NextFrame();
    // As long as eight frames at 20 a second. One of the next three steps must then be cut to
    // LongestStep.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    for (int frame = 0; frame < 3; ++frame) {
      co_await NextFrame();
      seen.push_back(Clock::DeltaTime());
    }
    while (Clock::RealTime() < 0.6) co_await NextFrame();
    Application::Quit(3);
  }(steps));

  EXPECT_EQ(app.Run(), 3);
  EXPECT_THAT(steps, testing::Contains(Clock::LongestStep));
  // Time lost in the stall is not caught up, so the game's clock stays behind the real one.
  EXPECT_LT(Clock::Time(), Clock::RealTime() - 0.2);
  EXPECT_LE(Clock::FrameCount(), 12 + 2) << "0.6 s at 20 frames a second";
}

}  // namespace
}  // namespace engine
