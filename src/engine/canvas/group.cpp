/*
 * Fades a group by a tween that reads and writes Alpha.
 */
#include "engine/canvas/group.h"

namespace engine {

Tween Group::FadeTo(float alpha, float seconds) {
  return Tweens::Number(
      *this, [this] { return Alpha; }, [this](float value) { Alpha = value; }, alpha, seconds);
}

}  // namespace engine
