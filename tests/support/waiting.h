// Waiting in a test for something to happen: in real time, or by stepping an application's frames.
#pragma once

#include <functional>

#include "engine/application.h"

namespace support {

// Asks again and again, and answers false when the condition still fails after a generous time.
bool Eventually(const std::function<bool()>& condition);

// Runs frames until the condition holds, sleeping a little between them so that the network and other threads
// keep up. False after 20 real seconds.
[[nodiscard]] bool StepUntil(engine::Application& application, const std::function<bool()>& condition);

}  // namespace support
