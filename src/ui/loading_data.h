// How far start-up has come.
#pragma once

#include <string>

#include "core/prelude.h"

namespace Core::inline FrameworkHelper {

struct LoadingData {
  // In percent, at most 100.
  float ProgressValue = 0;
  std::string ProgressMessage;
};

}  // namespace Core::inline FrameworkHelper
