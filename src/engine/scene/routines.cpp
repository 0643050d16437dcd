/*
 * Runs coroutines as fibers in one list per run. A routine runs at once up to its first wait; each
 * wait goes through Suspend, which notes on the current fiber what it waits for and which
 * coroutine to resume. ResumeDue serves times and conditions, ResumeYielded the yields. Stopping
 * only marks a fiber, and DropEnded erases it later.
 */
#include "engine/scene/routines.h"

#include <algorithm>
#include <list>

#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/scene/per_run.h"

namespace engine {
namespace {

// Sums of frame times fall a hair short of round durations.
constexpr double TimeTolerance = 1e-5;
// Routines that yield for ever must not hold up the frame.
constexpr int MostYieldRounds = 200;

struct Wait {
  enum { ForTime, ForYield, ForCondition } Kind;
  double Until = 0;
  std::function<bool()> Condition;
};

// One started routine with all that it has nested.
struct Fiber {
  Handle<const Object> Owner;
  Routine Outermost;
  std::coroutine_handle<> Innermost;
  Wait Waiting{Wait::ForYield};
  std::int64_t WaitingSince = 0;
  bool IsStopped = false;
  // Keeps DropEnded from destroying a coroutine that is still executing, as when a routine itself
  // calls StopAll.
  bool IsOnStack = false;

  bool IsLive() const { return !IsStopped && Owner; }
};

struct Scheduler {
  std::list<Fiber> Fibers;
  Fiber* Current = nullptr;
};

void Resume(Fiber& fiber) {
  Scheduler& scheduler = PerRun<Scheduler>();
  // A routine may start another, so resumes nest, and the outer fiber must be current again
  // afterwards.
  Fiber* outer = std::exchange(scheduler.Current, &fiber);
  fiber.IsOnStack = true;
  fiber.Innermost.resume();
  fiber.IsOnStack = false;
  scheduler.Current = outer;
  if (fiber.Outermost.await_ready()) {
    fiber.IsStopped = true;
    Log::Guard("a routine", [&] { fiber.Outermost.await_resume(); });
  }
}

void Suspend(std::coroutine_handle<> waiting, Wait wait) {
  // Throws when something waits outside a started routine. The waiting coroutine may be a nested
  // one, and is then resumed directly.
  Fiber& fiber = Require(PerRun<Scheduler>().Current, "a started routine to wait in");
  fiber.Innermost = waiting;
  fiber.Waiting = std::move(wait);
  fiber.WaitingSince = Clock::FrameCount();
}

bool IsDue(Fiber& fiber) {
  // No wait falls due in the frame in which it began. This alone holds back NextFrame, whose Until
  // stays 0.
  if (fiber.WaitingSince == Clock::FrameCount()) return false;
  // A wait until 2.0 is thus over at 1.999995 already.
  if (fiber.Waiting.Kind == Wait::ForTime) return Clock::Time() + TimeTolerance >= fiber.Waiting.Until;
  if (fiber.Waiting.Kind == Wait::ForYield) return false;
  try {
    return fiber.Waiting.Condition();
  } catch (...) {
    Log::CurrentException("the condition of a routine");
    // A condition that throws ends its routine, rather than being asked again in every frame.
    fiber.IsStopped = true;
    return false;
  }
}

void DropEnded() {
  PerRun<Scheduler>().Fibers.remove_if(
      [](const Fiber& fiber) { return !fiber.IsLive() && !fiber.IsOnStack; });
}

}  // namespace

void NextFrame::await_suspend(std::coroutine_handle<> waiting) const { Suspend(waiting, {Wait::ForTime}); }

void Yield::await_suspend(std::coroutine_handle<> waiting) const { Suspend(waiting, {Wait::ForYield}); }

void Seconds::await_suspend(std::coroutine_handle<> waiting) const {
  Suspend(waiting, {Wait::ForTime, Clock::Time() + Duration});
}

void Until::await_suspend(std::coroutine_handle<> waiting) const {
  Suspend(waiting, {Wait::ForCondition, 0, Condition});
}

void Routines::Start(const Object& owner, Routine routine) {
  auto& fibers = PerRun<Scheduler>().Fibers;
  // A list keeps its references and iterators valid as it grows, so a routine may start others
  // while the fibers are being walked.
  fibers.push_back({Handle<const Object>(owner), std::move(routine)});
  Fiber& fiber = fibers.back();
  // No coroutine awaits the outermost one, so a no-op stands in as what to continue with at its
  // end.
  fiber.Innermost = fiber.Outermost.await_suspend(std::noop_coroutine());
  Resume(fiber);
}

void Routines::StopAllOf(const Object& owner) {
  for (Fiber& fiber : PerRun<Scheduler>().Fibers)
    if (fiber.Owner.Get() == &owner) fiber.IsStopped = true;
}

int Routines::Count() { return std::ranges::count_if(PerRun<Scheduler>().Fibers, &Fiber::IsLive); }

int Routines::CountTimed() {
  return std::ranges::count_if(PerRun<Scheduler>().Fibers, [](const Fiber& fiber) {
    return fiber.IsLive() && fiber.Waiting.Kind != Wait::ForCondition;
  });
}

int Routines::CountWaitingForTime() {
  return std::ranges::count_if(PerRun<Scheduler>().Fibers, [](const Fiber& fiber) {
    // Leaves out NextFrame and times already reached, which need no more time to pass.
    return fiber.IsLive() && fiber.Waiting.Kind == Wait::ForTime &&
           fiber.Waiting.Until > Clock::Time() + TimeTolerance;
  });
}

void Routines::ResumeDue() {
  for (Fiber& fiber : PerRun<Scheduler>().Fibers)
    if (fiber.IsLive() && IsDue(fiber)) Resume(fiber);
  DropEnded();
}

void Routines::ResumeYielded() {
  bool resumedAny = true;
  // Each round resumes those that yielded again in the last. At the limit they stay in the list,
  // still waiting, for the next call.
  for (int round = 0; resumedAny && round < MostYieldRounds; ++round) {
    resumedAny = false;
    for (Fiber& fiber : PerRun<Scheduler>().Fibers) {
      if (!fiber.IsLive() || fiber.Waiting.Kind != Wait::ForYield) continue;
      Resume(fiber);
      resumedAny = true;
    }
  }
}

void Routines::StopAll() {
  for (Fiber& fiber : PerRun<Scheduler>().Fibers) fiber.IsStopped = true;
  DropEnded();
}

}  // namespace engine
