/*
 * Computes each pose afresh from the clock's absolute time, and in Sway and Drift also from a
 * start kept at creation, so that nothing adds up from frame to frame and a skipped frame leaves
 * no error.
 */
#include "scene/kit/motion.h"

#include <cmath>
#include <numbers>

#include "engine/platform/clock.h"

namespace scene::kit {

void Sway::OnCreate() {
  _restOffset = Node().Offset();
  _restScale = Node().Scale();
  _restRotation = Node().Rotation();
}

void Sway::OnFrame() {
  const double turns = Clock::Time() / _swing.Period + _swing.Phase;
  const auto side = static_cast<float>(std::sin(turns * 2 * std::numbers::pi));
  Node()
      .SetOffset(_restOffset + _swing.Shift * side)
      .SetScale(_restScale * (1.f + _swing.Swell * side))
      .SetRotation(_restRotation + _swing.Degrees * side);
}

void Drift::OnFrame() {
  const float lap = Node().Parent()->Size().x + Node().Size().x;
  // std::remainder answers -lap/2 to lap/2: with a parent 800 wide and a node 200 wide the lap is
  // 1000, and 520 becomes -480.
  const auto x = static_cast<float>(std::remainder(_startX + Clock::Time() * _speed, lap));
  Node().SetOffset({x, Node().Offset().y});
}

void Spin::OnFrame() { Node().SetRotation(static_cast<float>(std::fmod(Clock::Time() * _speed, 360))); }

}  // namespace scene::kit
