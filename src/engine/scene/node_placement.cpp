// Where a node is and how large its box is.
#include <cmath>
#include <numbers>

#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr float RadiansPerDegree = std::numbers::pi_v<float> / 180;

float LengthOf(Vec2 v) { return std::hypot(v.x, v.y); }

}  // namespace

Vec2 Node::AnchorPoint() const {
  if (!_parent) return Vec2{0};
  // From the parent's pivot to the anchor: for the top left corner of a 200 by 100 parent with a
  // central pivot, (-0.5, 0.5) becomes (-100, 50).
  const Vec2 fromParentPivot = _anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot;
  return fromParentPivot == Vec2{0} ? Vec2{0} : fromParentPivot * _parent->Size();
}

Node& Node::SetWorldPosition(Vec2 position) {
  return SetLocalPosition(_parent ? _parent->WorldTransform().Unapply(position) : position);
}

void Node::SetParentKeepingWorld(Node& parent) {
  // Must be read before SetParent, which changes what it is worked out from.
  const Transform world = WorldTransform();
  SetParent(parent);
  const Transform space = parent.WorldTransform();
  // Unapply takes a point, so each axis is set off from the new parent's origin to be measured in
  // its space.
  const Vec2 xAxis = space.Unapply(space.Origin + world.XAxis);
  const Vec2 yAxis = space.Unapply(space.Origin + world.YAxis);
  SetWorldPosition(world.Origin);
  SetScale({LengthOf(xAxis), LengthOf(yAxis)});
  SetRotation(std::atan2(xAxis.y, xAxis.x) / RadiansPerDegree);
}

Node& Node::SetScale(Vec2 scale) {
  _scale = scale;
  return *this;
}

Node& Node::SetRotation(float degrees) {
  _rotation = degrees;
  return *this;
}

Transform Node::LocalTransform() const {
  if (_rotation == 0) return {{_scale.x, 0}, {0, _scale.y}, LocalPosition()};
  const float cosine = std::cos(_rotation * RadiansPerDegree);
  const float sine = std::sin(_rotation * RadiansPerDegree);
  return {Vec2{cosine, sine} * _scale.x, Vec2{-sine, cosine} * _scale.y, LocalPosition()};
}

Transform Node::WorldTransform() const {
  // Nothing is cached: each call climbs to the topmost node.
  return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Node& Node::SetOffset(Vec2 offset) {
  _offset = offset;
  return *this;
}

Node& Node::At(Vec2 anchor, Vec2 offset) {
  // Read while the old anchors still hold, so that a box that spanned its parent keeps its present
  // size.
  _extraSize = Size();
  _anchorMin = _anchorMax = anchor;
  return SetOffset(offset);
}

Node& Node::Span(Vec2 anchorMin, Vec2 anchorMax, Vec2 extra) {
  _anchorMin = anchorMin;
  _anchorMax = anchorMax;
  _extraSize = extra;
  return *this;
}

Vec2 Node::Size() const {
  if (!_parent || _anchorMin == _anchorMax) return _extraSize;
  // Spanning all of a parent 200 wide with an extra of -20 gives 180.
  return (_anchorMax - _anchorMin) * _parent->Size() + _extraSize;
}

Node& Node::SetSize(Vec2 size) {
  // With the extra cleared, Size() answers the spanned part alone: for half of a 200 wide parent
  // and a wanted 150, the extra becomes 50.
  _extraSize = Vec2{0};
  _extraSize = size - Size();
  return *this;
}

Node& Node::SetPivot(Vec2 pivot) {
  _pivot = pivot;
  return *this;
}

Rect Node::Box() const {
  const Vec2 size = Size();
  return {-_pivot * size, (1.f - _pivot) * size};
}

}  // namespace engine
