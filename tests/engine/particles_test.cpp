/*
 * Steps the application through a few seconds of emitting and checks how many particles live,
 * where they are drawn and how many enter a trigger. Emitters get their style when they are added
 * to a child of the stage's canvas.
 */
#include "engine/anim/particles.h"

#include "stage.h"

namespace engine {
namespace {

class Particles : public Stage {
 protected:
  ParticleEmitter& AddEmitter(const ParticleStyle& style) {
    return _canvas.AddChild("Emitter").Add<ParticleEmitter>(style);
  }
};

TEST_F(Particles, AreBornAndDieOnSchedule) {
  // Fractions of a particle are not born: 10.2 a second for two seconds is 20.4 and gives 20, and
  // 11 a second for half a second is 5.5 and gives 5. Two at a time every 0.8 seconds come at 0,
  // 0.8 and 1.6, which makes 6.
  const struct {
    ParticleStyle Style;
    int AliveAfterTwoSeconds;
  } cases[] = {
      {{.Burst = 7, .Life = {9, 9}}, 7},
      {{.Burst = 7}, 0},
      {{.PerSecond = 10.2f, .Life = {9, 9}}, 20},
      {{.PerSecond = 11, .Duration = 0.5f, .Life = {9, 9}}, 5},
      {{.Burst = 2, .RepeatAfter = 0.8f, .Life = {9, 9}}, 6},
  };
  for (const auto& [style, alive] : cases) {
    ParticleEmitter& emitter = AddEmitter(style);
    for (int use = 0; use < 2; ++use) {
      // Switching off and on must clear the particles and restart the schedule, or the second use
      // would count the first one's too.
      emitter.Node().SetActive(false).SetActive(true);
      EXPECT_TRUE(emitter.Particles.empty());
      _app.StepSeconds(2);
      EXPECT_EQ(std::ssize(emitter.Particles), alive);
    }
  }
}

TEST_F(Particles, FlyInTheEmittersUnitsAndATrailStaysBehind) {
  for (const bool leavesTrail : {false, true}) {
    ParticleEmitter& emitter = AddEmitter({.Burst = 1,
                                           .Life = {9, 9},
                                           .Speed = {50, 50},
                                           .Direction = {90, 90},
                                           .Size = {10, 10},
                                           .Gravity = {-60, 0},
                                           .LeavesTrail = leavesTrail});
    // After one second the particle has risen 50 and drifted 60 / 2 = 30 to the left, from 100,
    // 200 to 70, 250. Moving the emitter down by 100 takes it along to 70, 150, unless it leaves a
    // trail.
    _app.StepSeconds(1);
    emitter.Node().SetOffset({0, -100});
    EXPECT_EQ(ColorAt(70, 250), leavesTrail ? 0xFFFFFFu : 0);
    EXPECT_EQ(ColorAt(70, 150), leavesTrail ? 0 : 0xFFFFFFu);
    emitter.Node().Destroy();
  }
}

TEST_F(Particles, AFieldPullsThemIntoTheTriggerWhichCountsEachOnce) {
  Node& purse = AddBox(_canvas, {120, 300}, {60, 60});
  purse.Add<ForceField>().Strength = 600;
  ParticleEmitter& emitter = AddEmitter({.Burst = 5, .Area = {10, 10}, .Life = {9, 9}, .Drag = 0.999f});
  emitter.ForceFields = {purse.Get<ForceField>()};
  emitter.Trigger = purse;
  int entered = 0;
  // The handler gets a number of arrivals, so the numbers are summed; a particle counted again
  // while it stays inside would push the sum past 5.
  emitter.TriggerEntered.Add([&](int count) { entered += count; });
  _app.StepSeconds(4);
  EXPECT_EQ(entered, 5);
}

}  // namespace
}  // namespace engine
