/*
 * Sends every message through Deliver, which counts errors, prints what the player must see and
 * then calls the callbacks. A callback that logs or throws comes back into Deliver, where the
 * message is still counted and printed.
 */
#include "engine/platform/log.h"

#include <cstdio>
#include <vector>

#include "engine/scene/per_run.h"

namespace engine::Log {
namespace {

struct LogState {
  std::vector<Callback> Callbacks;
  int Errors = 0;
  bool IsDelivering = false;
};

void Deliver(LogKind kind, const std::string& message, const std::string& trace, bool isForThePlayer) {
  LogState& state = PerRun<LogState>();
  // Error, Assert and Exception count; an Alert is printed but not counted.
  const bool isError = kind != LogKind::Log && kind != LogKind::Warning;
  state.Errors += isError;
  if (isError || isForThePlayer) {
    const std::string where = trace.empty() ? "" : " (" + trace + ")";
    std::fprintf(stderr, "%s: %s%s\n", isError ? "error" : "warning", message.c_str(), where.c_str());
  }
  // What a callback logs or throws is not fed back to the callbacks.
  if (state.IsDelivering) return;
  state.IsDelivering = true;
  // The loop runs over a copy, so a callback may add or remove callbacks; the change applies from
  // the next message.
  for (const Callback callback : std::vector(state.Callbacks))
    Guard("a log callback", [&] { callback(message, trace, kind); });
  state.IsDelivering = false;
}

}  // namespace

void Write(LogKind kind, const std::string& message, const std::string& trace) {
  Deliver(kind, message, trace, false);
}

void Alert(const std::string& message) { Deliver(LogKind::Warning, message, {}, true); }

// Call this only inside a catch block: rethrowing with no exception in flight ends the program.
void CurrentException(std::string_view where) {
  const std::string trace = "in " + std::string(where);
  try {
    throw;
  } catch (const std::exception& failure) {
    Write(LogKind::Exception, failure.what(), trace);
  } catch (...) {
    Write(LogKind::Exception, "Unknown exception", trace);
  }
}

void AddCallback(Callback callback) { PerRun<LogState>().Callbacks.push_back(callback); }

// Removes every registration of this callback, if it was added more than once.
void RemoveCallback(Callback callback) { std::erase(PerRun<LogState>().Callbacks, callback); }

int ErrorCount() { return PerRun<LogState>().Errors; }

}  // namespace engine::Log
