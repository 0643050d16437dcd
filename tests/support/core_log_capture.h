// Collects the game's own diagnostics, which the shipped logger discards, while it exists. Header-only, for
// the test folders that link the game.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "core/logging/core_logger.h"

namespace support {

class CoreLogCapture final : public Core::ICoreLogger {
 public:
  CoreLogCapture() { Core::CoreLogger::SetLogger(this); }
  CoreLogCapture(const CoreLogCapture&) = delete;
  CoreLogCapture& operator=(const CoreLogCapture&) = delete;
  ~CoreLogCapture() override { Core::CoreLogger::SetLogger(nullptr); }

  void LogInfo(std::string_view mess) override { Add(mess); }
  void LogWarning(std::string_view mess) override { Add(mess); }
  void LogError(std::string_view mess) override { Add(mess); }

  std::vector<std::string> Messages() const {
    const std::lock_guard lock(_mutex);
    return _messages;
  }

 private:
  void Add(std::string_view mess) {
    const std::lock_guard lock(_mutex);
    _messages.emplace_back(mess);
  }

  mutable std::mutex _mutex;
  std::vector<std::string> _messages;
};

}  // namespace support
