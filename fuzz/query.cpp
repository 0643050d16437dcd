// Reads any text as an action's query: the first line is the key to look up, the rest the query.
#include "core/events/query.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "data/storage/file_handler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace Query = Core::Query;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t lineEnd = input.find('\n');
  const std::string_view key = input.substr(0, lineEnd);
  const std::string_view query = lineEnd == input.npos ? std::string_view() : input.substr(lineEnd + 1);

  // Each reader either answers or throws one of these.
  const auto attempt = [](auto read) {
    try {
      read();
    } catch (const std::runtime_error&) {
    } catch (const std::out_of_range&) {
    }
  };
  attempt([&] { Query::GetQueryType(query); });
  attempt([&] { Query::GetQueryTypeEnum<Core::SaveType>(query); });
  attempt([&] { Query::GetString(key, query); });
  attempt([&] { Query::GetInt(key, query); });
  attempt([&] { Query::GetFloat(key, query); });
  attempt([&] { Query::GetBool(key, query); });
  attempt([&] { Query::GetEnum<Core::SaveType>(key, query); });

  // What Pair writes under a plain key reads back as it was, a float exactly.
  if (key.empty() || key.find_first_of("?&=") != key.npos || query.size() < sizeof(float)) return 0;
  float number;
  std::memcpy(&number, query.data(), sizeof number);
  int whole;
  std::memcpy(&whole, query.data(), sizeof whole);
  const std::string written = Query::Create(
      "Check", {Query::Pair(key, number), Query::Pair("whole", whole), Query::Pair("flag", true)});
  if (!std::isnan(number) && Query::GetFloat(key, written) != number) std::abort();
  if (key != "whole" && key != "flag" && Query::GetInt("whole", written) != whole) std::abort();
  if (key != "flag" && !Query::GetBool("flag", written)) std::abort();
  return 0;
}
