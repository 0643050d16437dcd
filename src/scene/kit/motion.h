// Endless decorative movement. It follows the game clock, so that copies of a picture move as one.
#pragma once

#include "scene/kit/theme.h"

namespace scene::kit {

// How far a node swings to either side of the pose in which it was built.
struct Swing {
  Vec2 Shift{0};
  float Degrees = 0;
  Vec2 Swell{0};
  // Seconds for one full swing, and the share of it by which this node is ahead.
  float Period = 3;
  float Phase = 0;
};

// Rocks, bobs or pulses its node.
class Sway : public Component {
 public:
  explicit Sway(const Swing& swing) : _swing(swing) {}

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  Swing _swing;
  Vec2 _restOffset{0};
  Vec2 _restScale{1};
  float _restRotation = 0;
};

// Carries its node sideways across its parent; once out of sight it comes in again from the other side.
class Drift : public Component {
 public:
  explicit Drift(float unitsPerSecond) : _speed(unitsPerSecond) {}

 protected:
  void OnCreate() override { _startX = Node().Offset().x; }
  void OnFrame() override;

 private:
  float _speed;
  float _startX = 0;
};

// Turns its node, counter-clockwise for a positive speed.
class Spin : public Component {
 public:
  explicit Spin(float degreesPerSecond) : _speed(degreesPerSecond) {}

 protected:
  void OnFrame() override;

 private:
  float _speed;
};

}  // namespace scene::kit
