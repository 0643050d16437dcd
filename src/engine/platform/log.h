// The engine's log, which its callbacks hand on to the log viewer. Standard error hears only what the player
// must act on: errors, failed assertions and exceptions, and the warnings written with Alert. Main thread
// only.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { Error, Assert, Warning, Log, Exception };

namespace Log {

using Callback = void (*)(const std::string& message, const std::string& trace, LogKind kind);

// `trace` says where it happened, and may be empty.
void Write(LogKind kind, const std::string& message, const std::string& trace = {});
inline void Info(const std::string& message) { Write(LogKind::Log, message); }
// For developers: the callbacks hear it, and standard error does not.
inline void Warning(const std::string& message) { Write(LogKind::Warning, message); }
// A warning that the player must act on, such as a missing sound device: standard error hears it too.
void Alert(const std::string& message);
inline void Error(const std::string& message) { Write(LogKind::Error, message); }
// Logs the exception that is being handled.
void CurrentException(std::string_view where);

// Runs `work`, and logs what it throws.
template <class Work>
void Guard(std::string_view where, Work&& work) {
  try {
    work();
  } catch (...) {
    CurrentException(where);
  }
}

// Callbacks last until the end of the run.
void AddCallback(Callback callback);
void RemoveCallback(Callback callback);
// The errors, failed assertions and exceptions of this run.
int ErrorCount();

}  // namespace Log

}  // namespace engine
