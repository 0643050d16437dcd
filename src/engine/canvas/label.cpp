/*
 * Draws a text and animates its reveal: the tween replaces the stored text at each step, and Draw
 * paints whatever is stored.
 */
#include "engine/canvas/label.h"

#include <algorithm>

#include "engine/platform/random.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

// In UTF-8, every byte of a character after its first has the form 10xxxxxx.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

std::string Scrambled(const std::string& text, float progress) {
  // Rounds down: 8 characters at a progress of 0.7 reveal 5.
  const auto revealed = static_cast<int>(std::ranges::count_if(text, StartsCharacter) * progress);
  std::string shown;
  for (int begun = 0; const char byte : text) {
    begun += StartsCharacter(byte);
    if (begun <= revealed) {
      shown += byte;
    } else if (StartsCharacter(byte)) {
      // One digit stands for a whole character, however many bytes that has.
      shown += static_cast<char>('0' + Random::Cosmetic().Range(0, 10));
    }
  }
  return shown;
}

}  // namespace

void Label::SetText(std::string text) { _text = std::move(text); }

Tween Label::ScrambleTo(std::string text, float seconds) {
  return Tweens::Progress(
      *this, seconds, [this, text = std::move(text)](float progress) { _text = Scrambled(text, progress); });
}

void Label::Draw(Painter& painter) const { painter.DrawText(_text, Style, Node().Box()); }

}  // namespace engine
