/*
 * Turns a text into letters with pen positions, and the bounds of their ink, in a box whose y
 * grows upwards. The text is decoded, broken into lines and shrunk to fit, and then placed line by
 * line from the top. Lines are measured in ems and scaled by the font size afterwards, so a line's
 * width in ems holds at every size. They are views into the decoded characters, which must outlive
 * them.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/render/bounds.h"
#include "engine/scene/per_run.h"

namespace engine {
namespace {

constexpr float LinePitch = 1.2f;
constexpr float Unlimited = std::numeric_limits<float>::infinity();
// Wrapped text shrinks in steps, since every size breaks its lines differently.
constexpr float ShrinkStep = 0.96f;

using Line = std::u32string_view;

// The leading ones of a byte tell its kind: none for ASCII, one for a continuation, more for the
// start of a longer character. For é, 0xC3 leaves 3 and 0xA9 leaves 0x29, which join to 0xE9.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (const unsigned char byte : text) {
    const int leadingOnes = std::countl_one(byte);
    const char32_t bits = byte & 0x7F >> leadingOnes;
    if (leadingOnes == 1 && !characters.empty()) {
      characters.back() = characters.back() << 6 | bits;
    } else if (byte != '\r') {
      characters.push_back(bits);
    }
  }
  return characters;
}

// In ems, like the two below.
float AdvanceAfter(Line line, std::size_t index) {
  Font& font = PerRun<Font>();
  // Kerning counts towards the left letter of a pair, so the last letter of a line has none.
  const float kerning = index + 1 < line.size() ? font.Kerning(line[index], line[index + 1]) : 0;
  return font.GlyphOf(line[index]).Advance + kerning;
}

float WidthOf(Line line) {
  float width = 0;
  for (std::size_t i = 0; i < line.size(); ++i) width += AdvanceAfter(line, i);
  return width;
}

Vec2 SizeOf(const std::vector<Line>& lines) {
  float width = 0;
  for (const Line line : lines) width = std::max(width, WidthOf(line));
  // Three lines are 1 + 2 * 1.2 = 3.4 ems high. There must be at least one line, as the count is
  // unsigned.
  return {width, 1 + (lines.size() - 1) * LinePitch};
}

// As many words as fit, and at least one.
Line FirstLine(Line paragraph, float width) {
  if (width == Unlimited) return paragraph;
  Line line = paragraph.substr(0, paragraph.find(' '));
  while (line.size() < paragraph.size()) {
    // Starts beyond the space at which the line ends now; when no other follows, the whole
    // paragraph is tried.
    const Line longer = paragraph.substr(0, paragraph.find(' ', line.size() + 1));
    if (WidthOf(longer) > width) break;
    line = longer;
  }
  return line;
}

std::vector<Line> BreakLines(Line text, float width) {
  std::vector<Line> lines;
  while (true) {
    lines.push_back(FirstLine(text.substr(0, text.find('\n')), width));
    if (lines.back().size() == text.size()) return lines;
    // Also drops the space or newline at the break, so each turn makes progress. A newline at the
    // very end leaves one more, empty line.
    text.remove_prefix(lines.back().size() + 1);
  }
}

// The lines of the text at the largest size, up to the style's, that fits. Shrinks the style to that size.
std::vector<Line> FitLines(Line text, TextStyle& style, Vec2 boxSize) {
  // A side of zero or less sets no limit.
  const Vec2 room{boxSize.x > 0 ? boxSize.x : Unlimited, boxSize.y > 0 ? boxSize.y : Unlimited};
  // Both sides' outlines in ems, which stay the same since the size and the outline shrink
  // together.
  const float outlines = 2 * style.OutlineWidth / style.Size;
  while (true) {
    std::vector<Line> lines = BreakLines(text, style.Wraps ? room.x / style.Size - outlines : Unlimited);
    const Vec2 spare = room / ((SizeOf(lines) + Vec2{outlines, 0}) * style.Size);
    const float fit = std::min({spare.x, spare.y, 1.f});
    // Unwrapped lines stay the same at every size, so one scaling by the exact fit is enough. With
    // wrapping, a fit of 0.8 only takes one step down and breaks the lines again, while 0.97 is
    // applied directly. A fit that is not above zero also ends the loop.
    const bool isFinal = !style.Wraps || fit >= ShrinkStep || !(fit > 0);
    for (float* length : {&style.Size, &style.OutlineWidth, &style.ShadowDrop}) {
      *length *= isFinal ? fit : ShrinkStep;
    }
    if (isFinal) return lines;
  }
}

Rect BoundsOfInk(const TextLayout& layout) {
  const TextStyle& style = layout.Style;
  // Without letters the box below would stay inside out, from infinity to minus infinity.
  if (layout.Letters.empty()) return {};
  Rect ink{Vec2{Unlimited}, Vec2{-Unlimited}};
  for (const auto& [glyph, pen] : layout.Letters) {
    ink = {glm::min(ink.Min, pen + glyph->Ink.Min * style.Size),
           glm::max(ink.Max, pen + glyph->Ink.Max * style.Size)};
  }
  return {ink.Min - style.OutlineWidth - Vec2{0, style.ShadowDrop}, ink.Max + style.OutlineWidth};
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 boxSize) {
  TextLayout layout{style};
  // The size is a divisor later on; written this way, the test turns away NaN as well.
  if (!(style.Size > 0)) return layout;
  TextStyle& fitted = layout.Style;
  fitted.OutlineWidth = std::clamp(style.OutlineWidth, 0.f, Glyph::Reach * style.Size);
  fitted.ShadowDrop = std::max(style.ShadowDrop, 0.f);
  const std::u32string characters = DecodeUtf8(text);
  const std::vector<Line> lines = FitLines(characters, fitted, boxSize);

  Font& font = PerRun<Font>();
  const float height = SizeOf(lines).y * fitted.Size;
  // An alignment of 0 puts the text at the bottom and 1 at the top. In a box 100 high, text 40
  // high at 0.5 has its top at 70.
  const float top = (boxSize.y - height) * style.Alignment.y + height;
  // Capitals and digits stand in the middle of their line, which is where the eye looks for it.
  float baseline = top - (1 + font.CapHeight()) / 2 * fitted.Size;
  for (const Line line : lines) {
    const float width = WidthOf(line) * fitted.Size + 2 * fitted.OutlineWidth;
    Vec2 pen{(boxSize.x - width) * style.Alignment.x + fitted.OutlineWidth, baseline};
    for (std::size_t i = 0; i < line.size(); ++i) {
      const Glyph& glyph = font.GlyphOf(line[i]);
      // A glyph without distances adds no letter, but still moves the pen.
      if (!glyph.Distances.empty()) layout.Letters.push_back({&glyph, pen});
      pen.x += AdvanceAfter(line, i) * fitted.Size;
    }
    baseline -= LinePitch * fitted.Size;
  }
  layout.Bounds = BoundsOfInk(layout);
  return layout;
}

}  // namespace engine
