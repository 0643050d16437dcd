/*
 * Keeps one shared wait object per duration for the run, and answers small questions of timing and
 * rounding.
 */
#include "core/util/small_helpers.h"

#include <cmath>
#include <map>

#include "core/game_controller.h"
#include "engine/platform/clock.h"

namespace Core::DUltil {
namespace {

constexpr double DoubleClickSeconds = 0.75;

struct Waits {
  Waits() {
    const float step = GameController::GameSpeed();
    for (const float seconds : {0.1f, 0.2f, 0.5f, 1.f, 1.5f, 2.f, 2.5f, 3.f, step, step / 2}) Get(seconds);
  }

  // An existing entry is kept and returned. Map entries do not move when others are added, so
  // earlier references stay valid.
  const Seconds& Get(float seconds) { return WaitForDic.try_emplace(seconds, seconds).first->second; }

  std::map<float, Seconds> WaitForDic;
};

}  // namespace

const Seconds& GetWaitForSeconds(float seconds) { return PerRun<Waits>().Get(seconds); }

bool IsDoubleClick(double lastTime) { return lastTime + DoubleClickSeconds > Clock::Time(); }

// 0.25 becomes 2.5, rounds to the even 2 and gives 0.2.
float FloatRoundToDecimal(float value) { return std::nearbyint(value * 10) * 0.1f; }

}  // namespace Core::DUltil
