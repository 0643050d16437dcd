/*
 * Lets other threads hand work to the thread that calls Tick. Post and AddRoutine fill two queues
 * under one mutex; Tick drains the work first and spends the time left on the routines. The mutex
 * is held only while the shared fields are touched, not while callbacks run, so work may itself
 * call Post, Send or AddRoutine without deadlock.
 */
#include "core/events/main_thread_task_context.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/platform/log.h"

namespace Core::inline Threading {

void MainThreadTaskContext::Post(Callback callback, std::any state) {
  const std::scoped_lock lock(_mutex);
  _queue.push_back({std::move(callback), std::move(state)});
}

void MainThreadTaskContext::Send(Callback callback, std::any state) {
  std::unique_lock lock(_mutex);
  const bool isTickingThread = _tickingThread == std::this_thread::get_id();
  lock.unlock();
  // A callback run here overtakes the items already queued, and what it throws reaches the caller
  // of Send instead of LogInvocationException.
  if (isTickingThread) {
    callback(state);
  } else {
    Post(std::move(callback), std::move(state));
  }
}

void MainThreadTaskContext::AddRoutine(Step routine) {
  const std::scoped_lock lock(_mutex);
  _routines.push_back(std::move(routine));
}

void MainThreadTaskContext::Tick(int maxMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  const auto hasTime = [deadline] { return std::chrono::steady_clock::now() < deadline; };
  std::unique_lock lock(_mutex);
  _tickingThread = std::this_thread::get_id();
  // Counted up front because an unfinished routine goes back to the end of the queue: without the
  // fixed count, a single one could be stepped over and over until the deadline.
  const size_t routineCount = _routines.size();
  lock.unlock();

  while (RunNextItem() && hasTime()) {
  }
  for (size_t i = 0; i < routineCount && hasTime(); ++i) StepNextRoutine();
}

Routine MainThreadTaskContext::Run() {
  for (;;) {
    Tick(MaxTickMs);
    co_await NextFrame();
  }
}

bool MainThreadTaskContext::RunNextItem() {
  std::unique_lock lock(_mutex);
  if (_queue.empty()) return false;
  const CallbackContainer item = std::move(_queue.front());
  _queue.pop_front();
  lock.unlock();
  Attempt([&item] {
    item.Call(item.State);
    return true;
  });
  return true;
}

void MainThreadTaskContext::StepNextRoutine() {
  std::unique_lock lock(_mutex);
  if (_routines.empty()) return;
  Step routine = std::move(_routines.front());
  _routines.pop_front();
  lock.unlock();
  // A routine that is done or has thrown is dropped. One that the deadline kept from its turn
  // stays at the front for the next Tick.
  if (Attempt(routine)) AddRoutine(std::move(routine));
}

bool MainThreadTaskContext::Attempt(const Step& work) {
  try {
    return work();
  } catch (const std::exception& failure) {
    LogInvocationException(*this, failure);
    return false;
  }
}

void MainThreadTaskContext::LogAsError(MainThreadTaskContext& context, const std::exception& failure) {
  engine::Log::Error(fmt::format("{}/MainThreadTaskContext/{}", fmt::ptr(&context), failure.what()));
}

}  // namespace Core::inline Threading
