// Cutting plain text into lines, cells and numbers. The results refer to the text that was given.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace engine::PlainText {

// Without the blanks and tabs around it.
std::string_view Trim(std::string_view text);
// One part more than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);
// Of a UTF-8 text, with or without a byte-order mark, with either kind of line end.
std::vector<std::string_view> Lines(std::string_view text);

// All of the text as a decimal number, with an optional sign and blanks around it; none when it is not one or
// too large.
std::optional<int> ToInt(std::string_view text);
std::optional<float> ToFloat(std::string_view text);

}  // namespace engine::PlainText
