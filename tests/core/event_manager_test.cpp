/*
 * Checks how EventManager delivers a record to its handlers and how MainThreadTaskContext runs
 * queued work. Handlers and the record's Reset append words to one shared string, so a single
 * comparison proves who ran, in which order, and that the reset came last. Meddler runs a function
 * of the test's choice in the middle of a publication, for changes to the bus, nested events and
 * exceptions. The scene listeners cover handlers whose object has been destroyed.
 */
#include "core/events/event_manager.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>

#include "allocation_counter/allocation_counter.h"
#include "core/events/events.h"
#include "core/events/main_thread_task_context.h"
#include "engine/application.h"
#include "engine/scene/scene.h"
#include "support/log_capture.h"

namespace Core {
namespace {

using engine::LogKind;
using testing::ElementsAre;

// A record that counts its resets and carries a trail that every listener writes to.
struct Ping : IEvent {
  // The trail belongs to the test. The record only points to it, which lets handlers write through
  // a const reference.
  explicit Ping(std::string* trail) : Trail(trail) {}
  void Reset() override {
    ++Resets;
    *Trail += "reset ";
  }

  std::string* Trail;
  int Resets = 0;
};

// Exists to be published both as itself and as its base.
struct Pong : Ping {
  using Ping::Ping;
};

// Plain listeners, each writing its name to the trail.
struct Listener {
  explicit Listener(std::string name) : Name(std::move(name)) {}
  void Hear(const Ping& ping) const { *ping.Trail += Name + ' '; }

  std::string Name;
};

// A listener that lives in the scene.
class SceneListener : public engine::Component {
 public:
  void OnPing(const Ping& ping) { *ping.Trail += "scene "; }
};

// One that also hears with a method of its own, which leaves the record alone.
class EchoingListener : public SceneListener {
 public:
  // Declared here while OnPing is inherited, so the warnings can show which class gets named.
  void Echo(const Ping&) const {}
};

class Bus : public testing::Test {
 protected:
  // Uses a new record each time and requires exactly one reset, however many handlers ran.
  void Publish() {
    Ping ping(&_trail);
    _bus.HandleEvent(ping);
    EXPECT_EQ(ping.Resets, 1);
  }
  // Reading also empties the trail, so each check sees only what was written since the last one.
  std::string Trail() { return std::exchange(_trail, ""); }

  engine::Application _app;
  EventManager _bus;
  Listener _a{"a"}, _b{"b"}, _c{"c"};
  std::string _trail;
};

TEST_F(Bus, RunsHandlersInRegistrationOrderAndThenResetsTheRecordOnce) {
  _bus.AddEventHandler<&Listener::Hear>(&_b);
  _bus.AddEventHandler<&Listener::Hear>(&_a);
  // The same handler on the same object may be registered twice and is then called twice.
  _bus.AddEventHandler<&Listener::Hear>(&_b);
  Publish();
  EXPECT_EQ(Trail(), "b a b reset ");

  // Only the first of two equal entries goes; a handler that was never added changes nothing.
  _bus.RemoveEventHandler<&Listener::Hear>(&_b);
  _bus.RemoveEventHandler<&Listener::Hear>(&_c);
  Publish();
  EXPECT_EQ(Trail(), "a b reset ");
}

TEST_F(Bus, ResetsARecordThatNobodyHearsAndIgnoresANullOne) {
  Publish();
  EXPECT_EQ(Trail(), "reset ");

  _bus.AddEventHandler<&Listener::Hear>(&_a);
  // A null record reaches no handler and is not reset, so even the registered listener leaves the
  // trail empty.
  _bus.HandleEvent(static_cast<Ping*>(nullptr));
  EXPECT_EQ(Trail(), "");
}

TEST_F(Bus, ChoosesHandlersByTheTypeNamedAtThePublication) {
  _bus.AddEventHandler<&Listener::Hear>(&_a);
  const auto hearPong = [](const Pong& pong) { *pong.Trail += "pong "; };
  // The plus turns the lambda, which captures nothing, into a plain function pointer.
  _bus.AddEventHandler(+hearPong);

  Pong pong(&_trail);
  _bus.HandleEvent(pong);
  EXPECT_EQ(Trail(), "pong reset ");
  // It is the same object, but the type at the call is now Ping. The handler for Ping hears it and
  // the one for Pong does not, although the object is a Pong.
  _bus.HandleEvent(static_cast<Ping&>(pong));
  EXPECT_EQ(Trail(), "a reset ");
}

// A handler that changes the bus while the bus walks its handlers.
struct Meddler {
  void Hear(const Ping& ping) {
    *ping.Trail += "meddler ";
    Act(ping);
  }
  std::function<void(const Ping&)> Act;
};

TEST_F(Bus, WalksASnapshotThatHandlersAddingOrRemovingDoNotChange) {
  Meddler meddler;
  meddler.Act = [&](const Ping&) {
    _bus.RemoveEventHandler<&Listener::Hear>(&_b);
    _bus.AddEventHandler<&Listener::Hear>(&_c);
    // Limits the change to the first publication, so the second shows just its outcome.
    meddler.Act = [](const Ping&) {};
  };
  _bus.AddEventHandler<&Listener::Hear>(&_a);
  _bus.AddEventHandler<&Meddler::Hear>(&meddler);
  _bus.AddEventHandler<&Listener::Hear>(&_b);

  Publish();
  // b was removed before its turn and still runs, while c was added and does not; both changes
  // count from the next publication.
  EXPECT_EQ(Trail(), "a meddler b reset ");
  Publish();
  EXPECT_EQ(Trail(), "a meddler c reset ");
}

TEST_F(Bus, FinishesANestedPublicationBeforeTheOuterOneGoesOn) {
  Meddler meddler;
  int depth = 0;
  meddler.Act = [&](const Ping&) {
    // Stops at the third level. The outer publication and two inner ones give three calls of a and
    // meddler going in, then b and a reset for each level coming out.
    if (++depth > 2) return;
    Ping inner(&_trail);
    _bus.HandleEvent(inner);
  };
  _bus.AddEventHandler<&Listener::Hear>(&_a);
  _bus.AddEventHandler<&Meddler::Hear>(&meddler);
  _bus.AddEventHandler<&Listener::Hear>(&_b);

  Publish();
  EXPECT_EQ(Trail(), "a meddler a meddler a meddler b reset b reset b reset ");
}

TEST_F(Bus, LogsWhatAHandlerThrowsOnceAndRunsTheRest) {
  const support::LogCapture log;
  Meddler thrower;
  // Hear writes its word before it calls Act, so the trail shows the thrower although it never
  // returns normally.
  thrower.Act = [](const Ping&) { throw std::runtime_error("Parram not found"); };
  _bus.AddEventHandler<&Listener::Hear>(&_a);
  _bus.AddEventHandler<&Meddler::Hear>(&thrower);
  _bus.AddEventHandler<&Listener::Hear>(&_c);

  Publish();
  EXPECT_EQ(Trail(), "a meddler c reset ");
  const auto exceptions = log.Messages(LogKind::Exception);
  // The exception stays inside the bus: Publish returns as usual, and one log entry is the sole
  // trace.
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_THAT(exceptions[0], testing::HasSubstr("Parram not found"));
}

TEST_F(Bus, DropsTheHandlerOfADestroyedSceneObjectWithAWarningOnceThatNamesItsClassAndMethod) {
  const support::LogCapture log;
  engine::Node& node = engine::Scene::Root().AddChild("Listener");
  auto& gone = node.Add<SceneListener>();
  auto& echoing = node.Add<EchoingListener>();
  auto& staying = engine::Scene::Root().AddChild("Staying").Add<SceneListener>();
  _bus.AddEventHandler<&SceneListener::OnPing>(&gone);
  _bus.AddEventHandler<&Listener::Hear>(&_a);
  _bus.AddEventHandler<&EchoingListener::Echo>(&echoing);
  // The class is the one that declares the method, whatever the registration calls it.
  _bus.AddEventHandler<&EchoingListener::OnPing>(&echoing);
  _bus.AddEventHandler<&SceneListener::OnPing>(&staying);
  // Takes both listeners on this node with it, and with them three of the five registrations. The
  // step below completes the destruction.
  node.Destroy();
  _app.Step();

  Publish();
  EXPECT_EQ(Trail(), "a scene reset ");
  const auto warning = [](const std::string& owner, const std::string& method) {
    return owner + " destroyed but its Ping handler (" + owner + "." + method +
           ") is still registered, removing handler now.  The object should remove this handler itself to "
           "minimize leaks.";
  };
  // Warnings follow the order of registration. The third names SceneListener although the object
  // was an EchoingListener, because OnPing is declared in the base.
  EXPECT_THAT(log.Messages(LogKind::Warning),
              ElementsAre(warning("SceneListener", "OnPing"), warning("EchoingListener", "Echo"),
                          warning("SceneListener", "OnPing")));
  // The dead entries went with the first publication, so the second adds no warning and two
  // handlers remain: a and the staying listener.
  Publish();
  EXPECT_EQ(Trail(), "a scene reset ");
  EXPECT_EQ(log.Messages(LogKind::Warning).size(), 3u);
  EXPECT_EQ(_bus.CountHandlers(), 2);
}

TEST_F(Bus, TellsAHandlerOfANewSceneObjectFromThatOfADestroyedOneAtTheSameAddress) {
  engine::Node& node = engine::Scene::Root().AddChild("Listener");
  auto& first = node.Add<SceneListener>();
  _bus.AddEventHandler<&SceneListener::OnPing>(&first);
  node.Destroy();
  _app.Step();

  // Whatever the allocator hands out next, removing through the new object never removes the old entry.
  auto& second = engine::Scene::Root().AddChild("Listener").Add<SceneListener>();
  _bus.RemoveEventHandler<&SceneListener::OnPing>(&second);
  // The old entry is still counted, because nothing has been published since its object died. It
  // must not match the new object, even one at the same address.
  EXPECT_EQ(_bus.CountHandlers(), 1);
}

TEST_F(Bus, PublishesWithoutAllocatingOnceItsSnapshotsHaveGrown) {
  Meddler nester;
  bool isNesting = false;
  nester.Act = [&](const Ping&) {
    // The inner publication reaches this handler too; the flag makes it return there instead of
    // nesting without end.
    if (std::exchange(isNesting, true)) return;
    Ping inner(&_trail);
    _bus.HandleEvent(inner);
    isNesting = false;
  };
  engine::Node& node = engine::Scene::Root().AddChild("Listener");
  _bus.AddEventHandler<&SceneListener::OnPing>(&node.Add<SceneListener>());
  _bus.AddEventHandler<&Meddler::Hear>(&nester);
  _bus.AddEventHandler<&Listener::Hear>(&_a);
  // Gives the string room in advance, since its own growth would be counted as well. clear() keeps
  // that room.
  _trail.reserve(1000);

  Ping ping(&_trail);
  // A warm-up round, nested like the measured ones, so the snapshots for both depths have grown
  // before counting starts.
  _bus.HandleEvent(ping);
  _trail.clear();
  const size_t before = AllocationCount.load();
  for (int i = 0; i < 10; ++i) {
    _bus.HandleEvent(ping);
    _trail.clear();
  }
  // Covers ten outer and ten nested publications.
  EXPECT_EQ(AllocationCount.load() - before, 0u);
}

TEST(MainThreadTaskContext, RunsDispatchedWorkAndStepsItsJobsInTurnWhenTicked) {
  const engine::Application application;
  MainThreadTaskContext& context = MainThreadTaskContext::Instance();
  std::string trail;
  std::vector<std::string> failures;
  // Collects what a job throws, so that the test can compare it.
  context.LogInvocationException = [&failures](MainThreadTaskContext&, const std::exception& failure) {
    failures.push_back(failure.what());
  };

  EventManager bus;
  bus.Dispatch([&trail] { trail += "dispatched "; });
  int steps = 0;
  context.AddRoutine([&] {
    trail += "job ";
    // A job that returns true is stepped again at the next tick. This one returns true at step 1
    // and false at step 2, so the third tick adds nothing.
    return ++steps < 2;
  });
  context.AddRoutine([]() -> bool { throw std::runtime_error("stuck"); });
  // Neither dispatching nor adding a routine runs anything by itself.
  EXPECT_EQ(trail, "");

  context.Tick(1000);
  EXPECT_EQ(trail, "dispatched job ");
  EXPECT_THAT(failures, ElementsAre("stuck"));
  context.Tick(1000);
  context.Tick(1000);
  EXPECT_EQ(trail, "dispatched job job ");

  // On the thread that ticked last, Send runs at once; from any other it waits for the next tick.
  context.Send([&trail](const std::any&) { trail += "sent "; });
  // Joining first makes the next check conclusive: Send has returned on the other thread, and its
  // work has still not run.
  std::thread([&context, &trail] { context.Send([&trail](const std::any&) { trail += "later "; }); }).join();
  EXPECT_EQ(trail, "dispatched job job sent ");
  context.Tick(1000);
  EXPECT_EQ(trail, "dispatched job job sent later ");
}

}  // namespace
}  // namespace Core
