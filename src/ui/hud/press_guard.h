// Drops a press that follows the last accepted one too closely.
#pragma once

#include <limits>

#include "core/util/small_helpers.h"
#include "engine/platform/clock.h"

namespace Core {

class PressGuard {
 public:
  bool Accept() {
    if (DUltil::IsDoubleClick(_time)) return false;
    _time = Clock::Time();
    return true;
  }

 private:
  double _time = std::numeric_limits<double>::lowest();
};

}  // namespace Core
