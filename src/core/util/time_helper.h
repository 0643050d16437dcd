// Conversions of spans of time.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Core::TimeHelper {

inline constexpr std::chrono::sys_days dt1970 = std::chrono::year{1970} / 1 / 1;

// Milliseconds as "minute"s, "hour"s or "day"s; as seconds for any other `type`.
double ConvertTime(std::int64_t timeStamp, std::string_view type);
// "02 : 05", or "01 : 02 : 05" from an hour up.
std::string ConverSecondToText(int second);

}  // namespace Core::TimeHelper
