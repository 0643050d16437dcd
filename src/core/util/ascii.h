// Letter case and white space of ASCII text, the same in every locale.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace Core::Ascii {

// Only A to Z change, by the fixed distance between the cases: 'C' is 'A' + 2 and becomes 'a' + 2.
constexpr char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string ToLower(std::string text) {
  for (char& c : text) c = ToLower(c);
  return text;
}

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return ToLower(x) == ToLower(y); });
}

constexpr std::string_view Trim(std::string_view text) {
  constexpr std::string_view Blanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(Blanks);
  // Text of blanks alone has no first position, so it is answered as empty before a length is
  // computed. For " a b " first is 1, the last is 3 and the length is 3.
  return first == text.npos ? std::string_view{}
                            : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

}  // namespace Core::Ascii
