/*
 * Checks the condition before the deadline and before each step, so one that already holds
 * succeeds without running a frame.
 */
#include "support/frames.h"

#include <chrono>
#include <thread>

namespace support {

using namespace std::chrono_literals;

bool StepUntil(engine::Application& application, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    application.Step();
    std::this_thread::sleep_for(500us);
  }
  return true;
}

}  // namespace support
