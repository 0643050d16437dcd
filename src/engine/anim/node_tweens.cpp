// The tweens of a node's placement.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/platform/random.h"
#include "engine/scene/node.h"

namespace engine {

// The start is read in world space when the tween begins, and each step sets a world position
// again, so the goal stays a world point even if the parent moves meanwhile.
Tween Node::MoveTo(Vec2 worldPosition, float seconds) {
  return Tweens::Point(
      *this, [this] { return WorldPosition(); }, [this](Vec2 p) { SetWorldPosition(p); }, worldPosition,
      seconds);
}

Tween Node::MoveLocalTo(Vec2 position, float seconds) {
  return Tweens::Point(
      *this, [this] { return LocalPosition(); }, [this](Vec2 p) { SetLocalPosition(p); }, position, seconds);
}

namespace {

// Both lambdas keep a reference to the field, so it must be a member of `node` itself: the tween
// dies with its target and then no longer touches the field.
Tween FieldTo(const Node& node, float& field, float to, float seconds) {
  return Tweens::Number(
      node, [&field] { return field; }, [&field](float value) { field = value; }, to, seconds);
}

Tween FieldTo(const Node& node, Vec2& field, Vec2 to, float seconds) {
  return Tweens::Point(
      node, [&field] { return field; }, [&field](Vec2 value) { field = value; }, to, seconds);
}

}  // namespace

Tween Node::OffsetTo(Vec2 offset, float seconds) { return FieldTo(*this, _offset, offset, seconds); }
// Writes y alone, so it can run beside a tween of x. Beside OffsetTo, both write y in each frame,
// and the tween made later has the last word.
Tween Node::OffsetYTo(float y, float seconds) { return FieldTo(*this, _offset.y, y, seconds); }
Tween Node::ScaleTo(Vec2 scale, float seconds) { return FieldTo(*this, _scale, scale, seconds); }
Tween Node::ScaleXTo(float x, float seconds) { return FieldTo(*this, _scale.x, x, seconds); }
Tween Node::ScaleYTo(float y, float seconds) { return FieldTo(*this, _scale.y, y, seconds); }
Tween Node::RotateTo(float degrees, float seconds) { return FieldTo(*this, _rotation, degrees, seconds); }

Tween Node::ShakeRotation(float seconds, float degrees, int vibrato, float randomness) {
  // At least two swings, one out and one back, however short the shake.
  const int swings = std::max(2, static_cast<int>(vibrato * seconds));
  // The resting angle is read at this call, not when a delay is over. The first and last entries
  // keep it, so the shake ends where it started.
  std::vector<float> angles(swings + 1, _rotation);
  for (int i = 1; i < swings; ++i) {
    // The strength falls with each swing, and the sign alternates. With 10 degrees, 5 swings and
    // no randomness the offsets are 10, -8, 6 and -4.
    const float strength = degrees * (1 - static_cast<float>(i - 1) / swings);
    const float share = 1 - Random::Cosmetic().Value() * randomness / 180;
    angles[i] += (i % 2 ? strength : -strength) * share;
  }
  const auto swing = [this, angles, swings](float t) {
    // At t = 1 the product equals `swings`; the limit keeps i + 1 within the list and shows the
    // last angle in full.
    const int i = std::min(static_cast<int>(t * swings), swings - 1);
    _rotation = std::lerp(angles[i], angles[i + 1], engine::Ease(Easing::InOutSine, t * swings - i));
  };
  // Each swing is eased by itself; the default curve on top would make the early swings faster
  // than the late ones.
  return Tweens::Progress(*this, seconds, swing).Ease(Easing::Linear);
}

namespace {

void CollectBelow(const Node& node, std::unordered_set<const Object*>& objects) {
  objects.insert(&node);
  for (const auto& component : node.Components()) objects.insert(component.get());
  for (const Node* child : node.Children()) CollectBelow(*child, objects);
}

}  // namespace

// Gathers this node, its descendants and all their components first, so that each tween's target
// needs just one lookup. Steps that target them are killed even inside sequences owned elsewhere,
// while those sequences play on.
void Node::KillTweensBelow() {
  std::unordered_set<const Object*> below;
  CollectBelow(*this, below);
  Tweens::KillWhereAlsoInSequences([&below](const Object& target) { return below.contains(&target); });
}

}  // namespace engine
