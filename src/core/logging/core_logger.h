// The game's own diagnostics, which the shipped logger discards, and the targets of the engine's messages.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/platform/log.h"

namespace Core {

struct LogMessage {
  LogKind Type = LogKind::Log;
  std::string Message;
};

inline namespace FrameworkHelper {

class ILogTarget {
 public:
  virtual ~ILogTarget() = default;
  virtual void Print(const LogMessage& message) = 0;
};

}  // namespace FrameworkHelper

class ICoreLogger {
 public:
  virtual ~ICoreLogger() = default;
  virtual void LogInfo(std::string_view mess) = 0;
  virtual void LogWarning(std::string_view mess) = 0;
  virtual void LogError(std::string_view mess) = 0;
};

// Writes nothing, so a target's own failure reports can never loop back into it.
class PlatformDebugLogger final : public ICoreLogger {
 public:
  void LogInfo(std::string_view) override {}
  void LogWarning(std::string_view) override {}
  void LogError(std::string_view) override {}
};

namespace CoreLogger {

// Safe on any thread.
void Log(std::string_view mess);
void LogInfo(std::string_view mess);
void LogWarning(std::string_view mess);
void LogError(std::string_view mess);

// The game ships with the silent PlatformDebugLogger. Another logger, such as a test's that reads the
// diagnostics, must outlive its use; none brings the silent one back.
void SetLogger(ICoreLogger* logger);

// Main thread only. A target stays for the rest of the run.
void AddTarget(std::shared_ptr<ILogTarget> target);
void SendToTarget(const LogMessage& message);

}  // namespace CoreLogger

}  // namespace Core
