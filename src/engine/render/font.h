// The engine's one typeface. Its glyphs are distance fields, so one of each serves every size and outline.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// Lengths are in ems, from the pen's place on the baseline.
struct Glyph {
  // How far from the ink distances are known, and so the widest outline.
  static constexpr float Reach = 0.25f;
  static constexpr float CellsPerEm = 64;

  float Advance = 0;
  // Empty for a space.
  Rect Ink;
  // The distance to the ink's edge, negative inside, on a grid whose first cell is centred on TopLeft.
  Vec2 TopLeft{0};
  int Columns = 0, Rows = 0;
  std::vector<float> Distances;
};

// Use it as PerRun<Font>().
class Font {
 public:
  // Throws when the shipped font cannot be read.
  Font();
  ~Font();

  // A character that the typeface lacks is shown as a question mark.
  const Glyph& GlyphOf(char32_t character);
  // What is added to the advance between these two, in ems.
  float Kerning(char32_t left, char32_t right);
  float CapHeight() { return GlyphOf('H').Ink.Max.y; }

 private:
  struct Face;
  std::unique_ptr<Face> _face;
  std::map<char32_t, Glyph> _glyphs;
  std::map<std::pair<char32_t, char32_t>, float> _kernings;
};

}  // namespace engine
