// The colours and text styles that every screen shares.
#pragma once

#include "engine/canvas/label.h"
#include "engine/render/atlas.h"

namespace scene {
using namespace engine;
}

namespace scene::kit {

inline constexpr Color White{};
inline constexpr Color DeepTeal = Color::Hex(0x0B5566);
inline constexpr Color Teal = Color::Hex(0x12869A);
inline constexpr Color Shallow = Color::Hex(0x5FD3D0);
inline constexpr Color Foam = Color::Hex(0xE9FBF8);
inline constexpr Color Sand = Color::Hex(0xFBEBC8);
inline constexpr Color DarkSand = Color::Hex(0xE4C28A);
inline constexpr Color Coral = Color::Hex(0xFF6F59);
inline constexpr Color DeepCoral = Color::Hex(0xD9483B);
inline constexpr Color Gold = Color::Hex(0xFFC83D);
inline constexpr Color DeepGold = Color::Hex(0xE39A12);
inline constexpr Color Kelp = Color::Hex(0x4DBB6B);
inline constexpr Color Navy = Color::Hex(0x17324D);
// What a dialog lays over the screen behind it.
inline constexpr Color Dusk = Color::Hex(0x062635, 0.72f);

// The smallest side of anything that is touched.
inline constexpr float TouchSize = 88;

// One of the colours in which buttons, ribbons and bars are drawn.
struct Tone {
  // How the names of its sprites end.
  const char* Name;
  // The outline of lettering on it.
  Color Edge;
};
inline constexpr Tone Primary{"coral", Color::Hex(0x9E2F2B)};
inline constexpr Tone Secondary{"teal", Color::Hex(0x0B4A5C)};
inline constexpr Tone Positive{"green", Color::Hex(0x1D6A3F)};
inline constexpr Tone Reward{"gold", Color::Hex(0x94590A)};
inline constexpr Tone Quiet{"sand", Color::Hex(0x8A6534)};

// Outlined lettering, which reads on any picture.
constexpr TextStyle Heading(float size, Color outline = Navy, Color fill = White) {
  return {.Size = size, .Fill = fill, .OutlineWidth = size / 12, .Outline = outline, .ShadowDrop = size / 16};
}

// Plain lettering for panels. It wraps at its box.
constexpr TextStyle Body(float size, Color fill = Navy) {
  return {.Size = size, .Fill = fill, .Wraps = true};
}

constexpr TextStyle Aligned(TextStyle style, Vec2 alignment) {
  style.Alignment = alignment;
  return style;
}

// A sprite of the kit's own atlas.
inline const Sprite& UiSprite(std::string_view name) { return Atlas::Load("Ui").Get(name); }

}  // namespace scene::kit
