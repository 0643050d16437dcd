/*
 * Keeps one entry for each combination of text, style and box, holding its layout and the pictures
 * painted from it. Find lays a text out on first use and marks it as drawn in the current frame,
 * PictureFor paints a missing size on demand, and BeginFrame drops entries by that mark.
 */
#include "engine/render/text_cache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int FramesKept = 4;
constexpr float StepsPerDoubling = 2;
// Finer than the screen, a picture stays sharp wherever it falls between pixels. Large letters need less.
constexpr float Oversampling = 1.4f;
constexpr float LargeEm = 60;
constexpr float LongestSide = 2040;

}  // namespace

const TextPicture& TextCache::Entry::PictureFor(float pixelsPerUnit) {
  const auto stepOf = [](float density) { return std::log2(density) * StepsPerDoubling; };
  const float wanted = pixelsPerUnit * (Layout.Style.Size * pixelsPerUnit < LargeEm ? Oversampling : 1);
  const Vec2 size = Layout.Bounds.Size();
  // Rounds up for sharpness, but down at the size limit. A wanted density of 1.4 gives step 1,
  // about 1.41; bounds 500 long allow step 4 at most, which is a density of 4 and 2000 pixels.
  const int step = static_cast<int>(
      std::min(std::ceil(stepOf(wanted)), std::floor(stepOf(LongestSide / std::max(size.x, size.y)))));
  TextPicture& picture = PicturesByStep[step];
  if (!picture.Texture) picture = PaintText(Layout, std::exp2(step / StepsPerDoubling));
  return picture;
}

void TextCache::BeginFrame() {
  ++_frame;
  // A text last drawn in frame 10 is still kept in frame 14 and goes in frame 15.
  std::erase_if(_entries, [this](const auto& entry) { return entry.second.LastDrawn + FramesKept < _frame; });
}

// The entry stays where it is when others are added, so the reference holds until BeginFrame drops
// it.
TextCache::Entry& TextCache::Find(const std::string& text, const TextStyle& style, Vec2 boxSize) {
  const auto [first, last] = _entries.equal_range(text);
  auto found = std::find_if(first, last, [&](const auto& entry) {
    // Compares the style as it was asked for, since the one in the layout may have been shrunk.
    return entry.second.Style == style && entry.second.BoxSize == boxSize;
  });
  if (found == last) found = _entries.emplace(text, Entry{style, boxSize, LayOutText(text, style, boxSize)});
  found->second.LastDrawn = _frame;
  return found->second;
}

std::size_t TextCache::PixelCount() const {
  std::size_t count = 0;
  for (const auto& [text, entry] : _entries) {
    for (const auto& [step, picture] : entry.PicturesByStep) count += picture.Texture->PixelCount();
  }
  return count;
}

}  // namespace engine
