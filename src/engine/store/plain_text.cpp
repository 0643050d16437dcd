/*
 * Cuts text into views and reads numbers from them without copying a character, so the given text
 * must outlive the parts. Lines builds on Split, and both number readers share ToNumber, which
 * trims first.
 */
#include "engine/store/plain_text.h"

#include <charconv>

namespace engine::PlainText {
namespace {

template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus but no plus, so a plus is taken off. "+-5" keeps its plus and is
  // refused, where it would otherwise read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Reading stops at the first character that does not fit: "12x" leaves the x over and gives
  // none.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  // "a,b," gives "a", "b" and an empty part, and an empty text gives one empty part. Lines relies
  // on there being at least one.
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
    parts.push_back(text.substr(0, end));
  parts.push_back(text);
  return parts;
}

std::vector<std::string_view> Lines(std::string_view text) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  std::vector<std::string_view> lines = Split(text, '\n');
  // A final line end closes the last line and starts no new one: "a\n" is one line, and an empty
  // text has none.
  if (lines.back().empty()) lines.pop_back();
  for (std::string_view& line : lines)
    if (line.ends_with('\r')) line.remove_suffix(1);
  return lines;
}

std::optional<int> ToInt(std::string_view text) { return ToNumber<int>(text); }

std::optional<float> ToFloat(std::string_view text) { return ToNumber<float>(text); }

}  // namespace engine::PlainText
