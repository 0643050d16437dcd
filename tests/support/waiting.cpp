/*
 * Both waits poll a condition against a steady clock, which changes to the system time cannot
 * disturb. The condition is asked first, so one that already holds returns at once, without a
 * sleep or a frame.
 */
#include "support/waiting.h"

#include <chrono>
#include <thread>

namespace support {

using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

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
