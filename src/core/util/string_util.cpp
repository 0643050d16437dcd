/*
 * Turns numbers and durations into display text. Whole numbers end in the 64-bit overload, and
 * floats go there too unless they need decimals. Both ways pass through one helper that puts in
 * the culture's separators.
 */
#include "core/util/string_util.h"

#include <fmt/format.h>

#include <cmath>

namespace Core::StringUtil {
namespace {

// Groups the digits of the whole part of a plain decimal number.
std::string Grouped(std::string number) {
  const size_t firstDigit = number.starts_with('-') ? 1 : 0;
  size_t position = std::min(number.find('.'), number.size());
  if (position < number.size()) number[position] = CurrentCultureInfo.DecimalSeparator;
  // Works from the right, so an insertion never shifts a place still to be visited. The sign is
  // not counted as a digit: "-1234567" gets commas at 5 and then 2, giving "-1,234,567".
  while (position > firstDigit + 3) {
    position -= 3;
    number.insert(position, 1, CurrentCultureInfo.GroupSeparator);
  }
  return number;
}

}  // namespace

std::string FormatNumber(std::int64_t value, bool shorten) {
  // The division drops the remainder, so 1999 gives "1k".
  if (shorten && value >= 1000) return Grouped(std::to_string(value / 1000)) + 'k';
  return Grouped(std::to_string(value));
}

std::string FormatNumber(int value, bool shorten) { return FormatNumber(std::int64_t{value}, shorten); }

std::string FormatNumber(float value, bool shorten) {
  return FormatNumber(static_cast<std::int64_t>(value), shorten);
}

std::string FormatNumber(float value, unsigned precision) {
  const float fraction = std::abs(value - std::trunc(value));
  // Tests whether a digit other than zero appears within the precision: 3.04 with one decimal
  // gives 0.4, so it is shown as "3".
  if (fraction * std::pow(10.0, precision) < 1) return FormatNumber(value, false);
  return Grouped(fmt::format("{:.{}f}", value, precision));
}

std::string FormatTimeSpan(std::chrono::duration<double> timeSpan, bool includeDays, bool ceilingSeconds) {
  const auto seconds =
      static_cast<std::int64_t>(ceilingSeconds ? std::ceil(timeSpan.count()) : timeSpan.count());
  const std::string clock =
      fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  return includeDays ? fmt::format("{:02}:{}", seconds / 86400, clock) : clock;
}

}  // namespace Core::StringUtil
