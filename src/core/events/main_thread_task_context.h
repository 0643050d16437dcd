// A time-sliced queue of work and step-wise jobs for the thread that ticks it.
#pragma once

#include <any>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "core/prelude.h"
#include "engine/scene/task.h"

namespace Core::inline Threading {

class MainThreadTaskContext {
 public:
  using Callback = std::function<void(const std::any& state)>;
  // Does one step of a job, and answers whether more are to come.
  using Step = std::function<bool()>;

  // Ask for it on the main thread; Post, Send and AddRoutine are then safe on any.
  static MainThreadTaskContext& Instance() { return PerRun<MainThreadTaskContext>(); }

  int MaxTickMs = 10;
  // Receives what a work item or a step throws.
  std::function<void(MainThreadTaskContext&, const std::exception&)> LogInvocationException = LogAsError;

  void Post(Callback callback, std::any state = {});
  // At once on the thread that ticked last; from any other, as Post.
  void Send(Callback callback, std::any state = {});
  void AddRoutine(Step routine);

  // Runs queued work (at least one item), then one step of each job in turn, until the time is up.
  void Tick(int maxMs);
  // Ticks in every frame.
  Routine Run();

 private:
  struct CallbackContainer {
    Callback Call;
    std::any State;
  };

  static void LogAsError(MainThreadTaskContext& context, const std::exception& failure);
  bool RunNextItem();
  void StepNextRoutine();
  // False when `work` answers so or throws.
  bool Attempt(const Step& work);

  std::mutex _mutex;
  std::deque<CallbackContainer> _queue;
  // The front one is stepped next.
  std::deque<Step> _routines;
  std::thread::id _tickingThread;
};

}  // namespace Core::inline Threading
