// The cost of a publication on the bus, and proof that it allocates nothing once the bus has warmed up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/events/event_manager.h"
#include "core/events/events.h"
#include "engine/application.h"
#include "engine/scene/scene.h"

// Every form of allocation without an alignment of its own comes here, and so does every matching release:
// a form left out would pair the sanitizers' allocator with this one.
namespace {

std::atomic<std::size_t> allocations{0};

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) { return AllocateOrThrow(size); }
[[gnu::noinline]] void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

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
  for (Meter& meter : meters) bus.AddEventHandler(&meter, &Meter::Hear);
  auto& sceneMeter = engine::Scene::Root().AddChild("Meter").Add<SceneMeter>();
  bus.AddEventHandler(&sceneMeter, &SceneMeter::Hear, "Hear");
  Nester nester{&bus};
  bus.AddEventHandler(&nester, &Nester::Hear);
  bus.AddEventHandler(+[](const GameStateEvent&) {});

  BoardActionEvent merge(Query::Create(BoardAction::MergeAt, {"row=1", "col=2", "id=3"}));
  bus.HandleEvent(merge);
  const std::size_t before = allocations.load();
  for (auto _ : state) bus.HandleEvent(merge);
  // Read before the counters are stored, which allocates.
  const auto allocated = static_cast<double>(allocations.load() - before);
  state.counters["allocations"] = allocated;
  state.counters["allocations_per_publication"] =
      benchmark::Counter(allocated, benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(sceneMeter.Merges);
}
BENCHMARK(Publish)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
