// Writes and reads the payload of action events: "Action?key=value&key=value". Nothing is escaped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enum_names.h"

namespace Core::inline Ultil::Query {

namespace detail {
std::string FloatText(float value);
int ParseEnum(std::string_view value, const EnumNames& names);
// A view into `query`.
std::string_view FindValue(std::string_view key, std::string_view query);
}  // namespace detail

// "key=value". Numbers do not depend on the locale, and a float reads back exactly.
template <class T>
std::string Pair(std::string_view key, const T& value) {
  std::string pair = std::string(key) + '=';
  if constexpr (std::same_as<T, bool>) {
    pair += value ? "True" : "False";
  } else if constexpr (NamedEnum<T>) {
    pair += NameOf(value);
  } else if constexpr (std::integral<T>) {
    pair += std::to_string(value);
  } else if constexpr (std::floating_point<T>) {
    pair += detail::FloatText(static_cast<float>(value));
  } else {
    pair += std::string_view(value);
  }
  return pair;
}

std::string Create(std::string_view queryType, const std::vector<std::string>& parrams = {});
template <NamedEnum T>
std::string Create(T action, const std::vector<std::string>& parrams = {}) {
  return Create(NameOf(action), parrams);
}

// The text before the "?", as a view into `query`. Throws when there is no "?".
std::string_view GetQueryType(std::string_view query);

// Every reader throws when the key is missing, and all but GetBool when the value is malformed.
std::string GetString(std::string_view key, std::string_view query);
int GetInt(std::string_view key, std::string_view query);
float GetFloat(std::string_view key, std::string_view query);
bool GetBool(std::string_view key, std::string_view query);

// Takes a name in any letter case, a number, or names joined by commas, whose values are combined.
template <NamedEnum T>
T ToEnum(std::string_view value) {
  return static_cast<T>(detail::ParseEnum(value, NamesOf(T{})));
}
template <NamedEnum T>
T GetEnum(std::string_view key, std::string_view query) {
  return ToEnum<T>(detail::FindValue(key, query));
}
template <NamedEnum T>
T GetQueryTypeEnum(std::string_view query) {
  return ToEnum<T>(GetQueryType(query));
}

}  // namespace Core::inline Ultil::Query
