// Numbers and durations as the screen shows them.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Core::StringUtil {

struct Culture {
  const char* Name;
  char GroupSeparator;
  char DecimalSeparator;
};
// The game is written in English, so its numbers look the same on every device.
inline constexpr Culture CurrentCultureInfo{"en-US", ',', '.'};

// "20,000"; shortened, "20k" from 1000 up.
std::string FormatNumber(std::int64_t value, bool shorten = false);
std::string FormatNumber(int value, bool shorten = false);
std::string FormatNumber(float value, bool shorten);
// With `precision` decimals, unless the value has none that early.
std::string FormatNumber(float value, unsigned precision);
// "hh:mm:ss" or "dd:hh:mm:ss".
std::string FormatTimeSpan(std::chrono::duration<double> timeSpan, bool includeDays, bool ceilingSeconds);

}  // namespace Core::StringUtil
