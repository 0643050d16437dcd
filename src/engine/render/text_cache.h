// The layouts and pictures of the texts that were drawn lately.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/render/text_picture.h"

namespace engine {

class TextCache {
 public:
  struct Entry {
    TextStyle Style;
    Vec2 BoxSize{0};
    TextLayout Layout;
    std::int64_t LastDrawn = 0;
    std::map<int, TextPicture> PicturesByStep;

    // Pictures come in steps of size, so a text that grows or pulses is painted a few times at most.
    const TextPicture& PictureFor(float pixelsPerUnit);
  };

  // Forgets what the last few frames did not draw.
  void BeginFrame();
  Entry& Find(const std::string& text, const TextStyle& style, Vec2 boxSize);

  std::size_t PixelCount() const;

 private:
  std::unordered_multimap<std::string, Entry> _entries;
  std::int64_t _frame = 0;
};

}  // namespace engine
