/*
 * Converts millisecond stamps to larger units and seconds to clock text.
 */
#include "core/util/time_helper.h"

#include <fmt/format.h>

namespace Core::TimeHelper {

double ConvertTime(std::int64_t timeStamp, std::string_view type) {
  // Dividing as double keeps the fraction: 5,400,000 as "hour" gives 1.5.
  const double seconds = static_cast<double>(timeStamp) / 1000;
  if (type == "minute") return seconds / 60;
  if (type == "hour") return seconds / 3600;
  if (type == "day") return seconds / 86400;
  return seconds;
}

std::string ConverSecondToText(int second) {
  const int hours = second / 3600;
  // Minutes wrap at 60, while hours above are left to grow past 24.
  const std::string rest = fmt::format("{:02} : {:02}", second / 60 % 60, second % 60);
  return hours > 0 ? fmt::format("{:02} : {}", hours, rest) : rest;
}

}  // namespace Core::TimeHelper
