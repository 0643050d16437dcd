// The value types of 2D space and colour. Everywhere in the engine, y grows upward.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace engine {

using Vec2 = glm::vec2;

struct Rect {
  Vec2 Min{0};
  Vec2 Max{0};

  Vec2 Size() const { return Max - Min; }
  Vec2 Center() const { return (Min + Max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
};

// Scale, rotation and translation in one map.
struct Transform {
  Vec2 XAxis{1, 0};
  Vec2 YAxis{0, 1};
  Vec2 Origin{0};

  Vec2 Apply(Vec2 p) const { return XAxis * p.x + YAxis * p.y + Origin; }
  // The point that maps to `p`; zero when a scale of 0 has flattened the space.
  Vec2 Unapply(Vec2 p) const {
    const float area = XAxis.x * YAxis.y - XAxis.y * YAxis.x;
    if (area == 0) return Vec2{0};
    p -= Origin;
    return Vec2{p.x * YAxis.y - p.y * YAxis.x, p.y * XAxis.x - p.x * XAxis.y} / area;
  }
  Transform operator*(const Transform& inner) const {
    return {XAxis * inner.XAxis.x + YAxis * inner.XAxis.y, XAxis * inner.YAxis.x + YAxis * inner.YAxis.y,
            Apply(inner.Origin)};
  }
};

struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  bool operator==(const Color&) const = default;
};

}  // namespace engine
