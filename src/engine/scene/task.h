// Coroutines for timed behaviour, and the things that they can wait for.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace engine {

namespace detail {

struct PromiseBase {
  std::coroutine_handle<> Awaiter = std::noop_coroutine();
  std::exception_ptr Failure;

  struct ResumeAwaiter : std::suspend_always {
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) const noexcept {
      return ended.promise().Awaiter;
    }
  };
  std::suspend_always initial_suspend() const noexcept { return {}; }
  ResumeAwaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() { Failure = std::current_exception(); }
};

template <class T>
struct PromiseResult : PromiseBase {
  std::optional<T> Value;
  void return_value(T value) { Value = std::move(value); }
  T Take() { return std::move(*Value); }
};

template <>
struct PromiseResult<void> : PromiseBase {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

// A coroutine that yields a T. It runs once it is started (Component::StartRoutine) or awaited; an
// exception reaches the awaiter, or the log. Take parameters by value, and do not write one as a capturing
// lambda: both would dangle after the first wait.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::PromiseResult<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (_coroutine) _coroutine.destroy();
  }

  bool await_ready() const { return _coroutine.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter) {
    _coroutine.promise().Awaiter = awaiter;
    return _coroutine;
  }
  T await_resume() {
    if (_coroutine.promise().Failure) std::rethrow_exception(_coroutine.promise().Failure);
    return _coroutine.promise().Take();
  }

 private:
  explicit Task(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  std::coroutine_handle<promise_type> _coroutine;
};

using Routine = Task<void>;

// Resumes in the next frame.
struct NextFrame : std::suspend_always {
  void await_suspend(std::coroutine_handle<> waiting) const;
};

// Resumes once the caller has returned to the frame loop, usually still in this frame.
struct Yield : std::suspend_always {
  void await_suspend(std::coroutine_handle<> waiting) const;
};

// Resumes after that much game time, in the next frame at the earliest.
struct Seconds : std::suspend_always {
  explicit Seconds(float duration) : Duration(duration) {}
  void await_suspend(std::coroutine_handle<> waiting) const;

  float Duration;
};

// Goes on at once if the condition holds, else in the first frame in which it does. g++ 12 mishandles a
// lambda that captures by value inside a co_await expression: capture `this` or references only.
struct Until : std::suspend_always {
  explicit Until(std::function<bool()> condition) : Condition(std::move(condition)) {}
  bool await_ready() const { return Condition(); }
  void await_suspend(std::coroutine_handle<> waiting) const;

  std::function<bool()> Condition;
};

}  // namespace engine
