// Stepping an application's frames until something has happened, with room for other threads between them.
#pragma once

#include <functional>

#include "engine/application.h"

namespace support {

// Runs frames until the condition holds, sleeping a little between them so that the network and other threads
// keep up. False after 20 real seconds.
[[nodiscard]] bool StepUntil(engine::Application& application, const std::function<bool()>& condition);

}  // namespace support
