#include "engine/scene/per_run.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

void detail::AtEndOfRun(void (*reset)()) { Resets().push_back(reset); }

void EndRun() {
  // A destructor may bring other state to life, which then goes too.
  while (!Resets().empty()) {
    const auto reset = Resets().back();
    Resets().pop_back();
    reset();
  }
}

}  // namespace engine
