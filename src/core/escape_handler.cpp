/*
 * Keeps the current handler in a per-run slot and passes back-key presses to its callback.
 */
#include "core/escape_handler.h"

#include "core/logging/core_logger.h"
#include "engine/platform/input.h"

namespace Core {

Handle<EscapeHandler> EscapeHandler::Instance() { return PerRun<Handle<EscapeHandler>>(); }

void EscapeHandler::OnEnable() { PerRun<Handle<EscapeHandler>>() = this; }

void EscapeHandler::OnFrame() {
  if (!Input::BackWentDown()) return;
  // Calling an empty std::function would throw, so without a callback the press is only logged.
  if (EscapeHandling) {
    EscapeHandling();
  } else {
    CoreLogger::Log("pause game");
  }
}

}  // namespace Core
