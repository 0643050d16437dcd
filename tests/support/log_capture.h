// Collects what the engine logs while it exists.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/log.h"

namespace support {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  std::vector<std::string> Messages(engine::LogKind kind) const;
};

}  // namespace support
