/*
 * Tests pooling on three levels: the generic ObjectPool, the SpawnManager with a pool for each
 * key, and the CollectItemFx flights that run on pooled objects. Reuse is proved by address: the
 * same address after a return and a new request is the same object. Many of the later tests ask
 * whether something begun by a former user, such as a timer, a sequence or a tween, still touches
 * the object once the next user has it. Game time moves only when a test steps the application.
 */
#include <gmock/gmock.h>

#include <any>
#include <deque>
#include <glm/geometric.hpp>

#include "core/pooling/object_pool.h"
#include "core_scene.h"

namespace Core {
namespace {

using Pebble = const std::string*;

// A pool of named pebbles that counts its callbacks.
struct PebblePool {
  PebblePool()
      : Pool(
            24, [this](const std::string& name) { return &Made.emplace_back(name); },
            [this](const Pebble&) { ++Gets; }, [this](const Pebble&) { ++Releases; }, "Pebble") {}

  // A deque, because the pool keeps pointers to the strings: adding at the end never moves the
  // existing elements, as a growing vector would.
  std::deque<std::string> Made;
  int Gets = 0, Releases = 0;
  ObjectPool<Pebble> Pool;
};

TEST(ObjectPool, CreatesOnDemandWithoutLimitAndHandsOutTheLastReturnedFirst) {
  PebblePool pebbles;
  ObjectPool<Pebble>& pool = pebbles.Pool;
  const Pebble a = pool.Get();
  EXPECT_EQ(*a, "Pebble");
  EXPECT_EQ(pool.CountAll(), 1);
  EXPECT_EQ(pool.CountInactive(), 0);
  EXPECT_EQ(pool.CountActive(), 1);

  std::vector<Pebble> taken;
  // These bring the total to 30, beyond the 24 given to the constructor, so that number is no
  // upper limit.
  for (int i = 0; i < 29; ++i) taken.push_back(pool.Get());
  EXPECT_EQ(pool.CountAll(), 30);

  // This one is returned after `a` and therefore comes out before it: the pool works as a stack.
  const Pebble& b = taken.back();
  pool.Release(a);
  pool.Release(b);
  EXPECT_EQ(pool.Get(), b);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(pool.CountAll(), 30);
  // 1 + 29 first requests and 2 repeated ones make 32.
  EXPECT_EQ(pebbles.Gets, 32);
  EXPECT_EQ(pebbles.Releases, 2);
}

TEST(ObjectPool, IgnoresASecondReturnAndTakesBackWhatItNeverMade) {
  PebblePool pebbles;
  ObjectPool<Pebble>& pool = pebbles.Pool;
  const Pebble a = pool.Get();
  pool.Release(a);
  // The second return must change neither the count nor call back; otherwise the same pebble could
  // later be handed to two users.
  pool.Release(a);
  EXPECT_EQ(pool.CountInactive(), 1);
  EXPECT_EQ(pebbles.Releases, 1);

  const std::string stray = "stray";
  pool.Release(&stray);
  // Active objects are those made minus those lying in the pool. The stray was never counted as
  // made, so this is 1 - 2 = -1.
  EXPECT_EQ(pool.CountActive(), -1);
  EXPECT_EQ(*pool.Get(), "stray");

  // An empty value is ignored without a callback, so the count stays at the two real returns,
  // while a value of the wrong type throws.
  pool.Release(std::any());
  EXPECT_EQ(pebbles.Releases, 2);
  EXPECT_THROW(pool.Release(std::any(42)), std::bad_any_cast);
}

TEST(ObjectPool, WarmsUpWithoutCallbacksAndNeedsAWayToCreate) {
  PebblePool pebbles;
  pebbles.Pool.WarmUp(3);
  EXPECT_EQ(pebbles.Pool.CountInactive(), 3);
  EXPECT_EQ(pebbles.Pool.CountAll(), 3);
  // Objects made in advance count as made and inactive, but have been neither requested nor
  // returned.
  EXPECT_EQ(pebbles.Gets + pebbles.Releases, 0);

  EXPECT_THAT([] { ObjectPool<Pebble>(24, nullptr, nullptr, nullptr, "Pebble"); },
              testing::ThrowsMessage<std::invalid_argument>("New action can't be null!"));
}

using SpawnManagerPools = CoreScene;

TEST(SpawnManager, IsReadyAtOnceWithoutTemplates) {
  const engine::Application application;
  SpawnManager* spawner = nullptr;
  engine::Scene::Build("Game", engine::Scene::Root(), [&spawner](engine::Node& root) {
    root.AddChild("GameDirector").SetActive(false).Add<GameDirector>()._spawnManager = spawner =
        &root.AddChild("SpawnManager").Add<SpawnManager>();
  });
  EXPECT_FALSE(spawner->IsReady());
  // The spawner reacts to this change of state within the call: no step follows, and with no
  // templates to prepare it is ready at once.
  GameDirector::SetState(GameState::Initialzing);
  EXPECT_TRUE(spawner->IsReady());
}

TEST_F(SpawnManagerPools, MakesANamedCopyOnFirstRequestAndHandsTheSameOneOutAgain) {
  ObjectToPool& cell = Take("CellObject");
  EXPECT_EQ(cell.Node().Name(), "CellObject");
  EXPECT_TRUE(cell.Node().IsActive());
  EXPECT_TRUE(IsTaken(cell));

  cell.SelfDespawn();
  EXPECT_FALSE(cell.Node().IsActive());
  EXPECT_FALSE(IsTaken(cell));
  EXPECT_EQ(&Take("CellObject"), &cell);
}

TEST_F(SpawnManagerPools, CopiesTheFirstTemplateForAnUnknownKeyAndPoolsItUnderThatKey) {
  // There is no template of this name. The exact type shows that the plain first template was
  // copied.
  ObjectToPool& stranger = Take("Seaweed");
  EXPECT_EQ(stranger.Node().Name(), "Seaweed");
  EXPECT_EQ(typeid(stranger), typeid(ObjectToPool));
  _spawner->ReleasePoolObject(stranger);
  EXPECT_EQ(&Take("Seaweed"), &stranger);
  // The stranger lies in a pool of its own, so a request for the key of a real template cannot get
  // it.
  EXPECT_NE(&Take("CellObject"), &stranger);

  // The node's name is the key under which an object goes back. After renaming it no pool is
  // found, so a pooled object must keep its name while it is out.
  stranger.Node().SetName("Renamed");
  EXPECT_THROW(_spawner->ReleasePoolObject(stranger), std::out_of_range);
}

TEST_F(SpawnManagerPools, PlacesAnObjectOnlyWhenAskedTo) {
  engine::Node& tray = engine::Scene::Root().AddChild("Tray").SetWorldPosition({3, 4}).SetScale(2);
  ObjectToPool& cell = Take("CellObject");
  cell.Node().SetParent(tray);
  cell.Node().SetLocalPosition({1, 1}).SetScale(0.5f);
  cell.SelfDespawn();

  // Asked for without a parent, the object comes back just as the last user left it, with parent,
  // position and scale; a caller that needs a certain place must set it.
  ObjectToPool& again = Take("CellObject");
  EXPECT_EQ(again.Node().Parent(), &tray);
  EXPECT_EQ(again.Node().LocalPosition(), engine::Vec2(1, 1));
  EXPECT_EQ(again.Node().Scale(), engine::Vec2(0.5f));
  again.SelfDespawn();

  engine::Node& board = engine::Scene::Root().AddChild("Board").SetWorldPosition({-2, 0}).SetScale(3);
  // With a parent given, the object moves under it and its local position and scale are reset to 0
  // and 1, whatever the scale of the parent.
  ObjectToPool& placed = _spawner->GetPoolObject("CellObject", board);
  EXPECT_EQ(placed.Node().Parent(), &board);
  EXPECT_EQ(placed.Node().LocalPosition(), engine::Vec2(0));
  EXPECT_EQ(placed.Node().Scale(), engine::Vec2(1));
}

TEST_F(SpawnManagerPools, ALevelStartReturnsAllButTheWidgets) {
  ObjectToPool& cell = Take("CellObject");
  ObjectToPool& widget = Take("GoalObj");
  ObjectToPool& fx = Take("CollectFx");
  _spawner->PlayGame();
  EXPECT_FALSE(IsTaken(cell) || IsTaken(fx));
  EXPECT_FALSE(cell.Node().IsActive() || fx.Node().IsActive());
  EXPECT_TRUE(IsTaken(widget));
  EXPECT_TRUE(widget.Node().IsActive());

  ObjectToPool& flight = Take("CollectFx");
  ObjectToPool& other = Take("CellObject");
  // Returns by type: the flight goes, while the cell, also out, and the widget stay.
  _spawner->DespawnObjects<CollectItemFx>();
  EXPECT_FALSE(IsTaken(flight));
  EXPECT_TRUE(IsTaken(other) && IsTaken(widget));
}

TEST_F(SpawnManagerPools, AReturnedObjectIsNeverDespawnedByItsOldTimer) {
  ObjectToPool& cell = Take("CellObject");
  cell.StartSelfDespawnAfter(2);
  _app.StepSeconds(1);
  cell.SelfDespawn();
  EXPECT_EQ(&Take("CellObject"), &cell);
  // This is 3 s after the timer was set for 2 s. Had it survived the return, it would have taken
  // the object from its second user.
  _app.StepSeconds(2);
  EXPECT_TRUE(IsTaken(cell));
  EXPECT_TRUE(cell.Node().IsActive());

  // A timer set during the present use still works.
  cell.StartSelfDespawnAfter(1);
  _app.StepSeconds(1.1);
  EXPECT_FALSE(IsTaken(cell));
}

TEST_F(SpawnManagerPools, AReturnedObjectLeavesEverySequenceThatMovedIt) {
  // Someone else's sequence moves the object, and in a sequence of its own a child of the object's.
  engine::Node& owner = engine::Scene::Root().AddChild("Owner");
  ObjectToPool& cell = Take("CellObject");
  engine::Node& child = cell.Node().AddChild("Badge");
  int calls = 0;
  engine::Sequence(owner)
      .Then(cell.Node().MoveTo({4, 0}, 1))
      .With(owner.MoveTo({2, 0}, 1))
      .With(engine::Sequence(owner).Then(child.MoveLocalTo({0, 3}, 1)))
      .Call([&calls] { ++calls; });
  _app.StepSeconds(0.5);
  // Returned halfway, while all three tweens are running.
  cell.SelfDespawn();

  ObjectToPool& again = Take("CellObject");
  ASSERT_EQ(&again, &cell);
  again.Node().SetWorldPosition({-1, -1});
  child.SetLocalPosition({0, 0});
  // This makes 1.5 s, beyond the one second of the sequence. A tween that was still attached would
  // have drawn the object to (4, 0) and the child to (0, 3).
  _app.StepSeconds(1);
  EXPECT_EQ(again.Node().WorldPosition(), engine::Vec2(-1, -1));
  EXPECT_EQ(child.LocalPosition(), engine::Vec2(0));
  // The rest of the sequence is its owner's, and goes on.
  EXPECT_EQ(owner.WorldPosition(), engine::Vec2(2, 0));
  EXPECT_EQ(calls, 1);
}

// Starts flights from one fixed place to another and notes the names of those that have landed, in
// order of arrival.
class Flights : public CoreScene {
 protected:
  static bool IsAt(const ObjectToPool& obj, engine::Vec2 place) {
    return glm::distance(obj.Node().WorldPosition(), place) < 1e-4f;
  }

  CollectItemFx& Fly(float delay, std::string name) {
    auto& fx = _spawner->GetPoolObject<CollectItemFx>("CollectFx");
    // The callback holds its own copy of the name, since it runs long after this function has
    // returned.
    fx.Play(
        nullptr, From, engine::Vec2(2), To, [this, name] { Landed.push_back(name); }, delay);
    return fx;
  }

  const engine::Vec2 From{0, 0}, To{4, 3};
  std::vector<std::string> Landed;
};

TEST_F(Flights, FlyAfterTheirDelayCallBackOnArrivalAndReturnShortlyAfter) {
  CollectItemFx& fx = Fly(0.5f, "goal");
  EXPECT_EQ(fx.Node().Scale(), engine::Vec2(2));
  _app.StepSeconds(0.5);
  EXPECT_TRUE(IsAt(fx, From));
  // The steps add up to 1.23 s, 1.27 s, 1.39 s and 1.43 s. So the flight lands about 0.75 s after
  // its delay of 0.5 s, and the effect goes back to its pool between 0.12 s and 0.2 s after
  // landing.
  _app.StepSeconds(0.73);
  EXPECT_TRUE(Landed.empty());
  _app.StepSeconds(0.04);
  EXPECT_THAT(Landed, testing::ElementsAre("goal"));
  EXPECT_TRUE(IsAt(fx, To));
  _app.StepSeconds(0.12);
  EXPECT_TRUE(IsTaken(fx));
  _app.StepSeconds(0.04);
  EXPECT_FALSE(IsTaken(fx));
  // The effect is shrunk when it returns and keeps that scale in the pool; Play sets the scale
  // anew for the next flight.
  EXPECT_FLOAT_EQ(fx.Node().Scale().x, 0.7f);
}

TEST_F(Flights, AStoppedFlightReturnsAtOnceAndNeverCallsBack) {
  CollectItemFx& fx = Fly(0, "goal");
  _app.StepSeconds(0.3);
  fx.Stop();
  EXPECT_FALSE(IsTaken(fx));
  // Long enough for the flight to have landed, had it only been paused.
  _app.StepSeconds(2);
  EXPECT_TRUE(Landed.empty());
}

TEST_F(Flights, AnOldFlightCannotTouchTheEffectsNextOne) {
  auto& fx = _spawner->GetPoolObject<CollectItemFx>("CollectFx");
  const Tween old = fx.Play(nullptr, From, engine::Vec2(2), To, [this] { Landed.push_back("goal"); });
  _app.StepSeconds(0.3);
  fx.Stop();
  CollectItemFx& next = Fly(0, "coin");
  // The test proves something only if both flights use the same effect, so it stops here if they
  // do not.
  ASSERT_EQ(&next, &fx);
  _app.StepSeconds(0.3);

  // The first user still holds its flight, and plays it on, ends it and stops it while the next one flies.
  const engine::Vec2 place = next.Node().WorldPosition();
  // If the old handle still had a hold on the effect, "goal" would land, or `next` would leave its
  // place or stop short of its target.
  old.Play();
  old.Complete();
  old.Pause();
  EXPECT_TRUE(IsTaken(next));
  EXPECT_TRUE(IsAt(next, place));
  // The second flight is now 0.8 s old: just landed, but not yet returned to the pool.
  _app.StepSeconds(0.5);
  EXPECT_THAT(Landed, testing::ElementsAre("coin"));
  EXPECT_TRUE(IsAt(next, To));
  EXPECT_TRUE(IsTaken(next));
}

TEST_F(Flights, ALevelStartTakesEveryFlightWithItsEffect) {
  CollectItemFx& fx = Fly(0.2f, "old level");
  // Past the delay of 0.2 s, so the level start catches the flight in mid-air.
  _app.StepSeconds(0.4);
  _spawner->PlayGame();
  EXPECT_FALSE(IsTaken(fx));

  // The next user takes the same effect and keeps it where it put it, for as long as it likes.
  auto& reused = _spawner->GetPoolObject<CollectItemFx>("CollectFx");
  ASSERT_EQ(&reused, &fx);
  reused.Node().SetWorldPosition({-1, -1});
  // Covers the times at which the old flight would have landed and returned its effect; neither
  // may happen to the new user.
  _app.StepSeconds(2);
  EXPECT_TRUE(Landed.empty());
  EXPECT_TRUE(IsTaken(reused));
  EXPECT_TRUE(reused.Node().IsActive());
  EXPECT_TRUE(IsAt(reused, {-1, -1}));
}

}  // namespace
}  // namespace Core
