// The cost of a publication on the bus, and proof that it allocates nothing once the bus has warmed up.
#include <benchmark/benchmark.h>

#include "allocation_counter/allocation_counter.h"
#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "engine/application.h"
#include "engine/scene/scene.h"

namespace {

using namespace Core;

// Counts merges, as the board's meters do: a plain object and a scene component.
struct Meter {
  void Hear(const BoardActionEvent& event) { Merges += event.Type == BoardAction::MergeAt; }
  int Merges = 0;
};

class SceneMeter : public engine::Component {
 public:
  void Hear(const BoardActionEvent& event) { Merges += event.Type == BoardAction::MergeAt; }
  int Merges = 0;
};

// Answers a merge with a state change, so that every publication nests a second one.
struct Nester {
  void Hear(const BoardActionEvent&) {
    Bus->HandleEvent(GameStateEvent(GameState::Playing, GameState::Playing));
  }
  EventManager* Bus;
};

void Publish(benchmark::State& state) {
  const engine::Application application;
  EventManager bus;
  std::vector<Meter> meters(state.range(0));
  for (Meter& meter : meters) bus.AddEventHandler<&Meter::Hear>(&meter);
  auto& sceneMeter = engine::Scene::Root().AddChild("Meter").Add<SceneMeter>();
  bus.AddEventHandler<&SceneMeter::Hear>(&sceneMeter);
  Nester nester{&bus};
  bus.AddEventHandler<&Nester::Hear>(&nester);
  bus.AddEventHandler(+[](const GameStateEvent&) {});

  BoardActionEvent merge(Query::Create(BoardAction::MergeAt, {"row=1", "col=2", "id=3"}));
  bus.HandleEvent(merge);
  const std::size_t before = AllocationCount.load();
  for (auto _ : state) bus.HandleEvent(merge);
  // Read before the counters are stored, which allocates.
  const auto allocated = static_cast<double>(AllocationCount.load() - before);
  state.counters["allocations"] = allocated;
  state.counters["allocations_per_publication"] =
      benchmark::Counter(allocated, benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(sceneMeter.Merges);
}
BENCHMARK(Publish)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
