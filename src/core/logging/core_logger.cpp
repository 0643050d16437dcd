/*
 * Passes each diagnostic to the logger in force, and each engine message to the targets added
 * during this run. The two paths are separate: Log and its siblings go through Logger(), while
 * SendToTarget walks the registry that AddTarget fills.
 */
#include "core/logging/core_logger.h"

#include <atomic>
#include <vector>

namespace Core::CoreLogger {
namespace {

struct Registry {
  std::vector<std::shared_ptr<ILogTarget>> Targets;
};

std::atomic<ICoreLogger*> replacement = nullptr;

// It keeps no state, so it can serve every thread and every run.
ICoreLogger& Logger() {
  static PlatformDebugLogger logger;
  ICoreLogger* const replaced = replacement.load();
  return replaced ? *replaced : logger;
}

}  // namespace

void Log(std::string_view mess) { LogInfo(mess); }

void LogInfo(std::string_view mess) { Logger().LogInfo(mess); }

void LogWarning(std::string_view mess) { Logger().LogWarning(mess); }

void LogError(std::string_view mess) { Logger().LogError(mess); }

void SetLogger(ICoreLogger* logger) { replacement.store(logger); }

void AddTarget(std::shared_ptr<ILogTarget> target) {
  PerRun<Registry>().Targets.push_back(std::move(target));
}

void SendToTarget(const LogMessage& message) {
  // Targets print in the order in which they were added; with none, the message is dropped.
  for (const auto& target : PerRun<Registry>().Targets) target->Print(message);
}

}  // namespace Core::CoreLogger
