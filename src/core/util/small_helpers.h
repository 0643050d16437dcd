// Small helpers for waits, clicks, rounding and copies.
#pragma once

#include "core/prelude.h"
#include "engine/scene/task.h"

namespace Core::DUltil {

// The run's one wait of that duration, for co_await.
const Seconds& GetWaitForSeconds(float seconds);
// Less than 0.75 s of game time have passed since `lastTime`.
bool IsDoubleClick(double lastTime);
// To one decimal; exact halves go to the even neighbour.
float FloatRoundToDecimal(float value);

// Records are values, so a copy shares nothing with its source.
template <std::copyable T>
T DeepClone(const T& obj) {
  return obj;
}

}  // namespace Core::DUltil
