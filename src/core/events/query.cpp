/*
 * Builds and reads the query text of action events. The readers of values share one path:
 * FindValue cuts the raw value out of the query, then ParseNumber, ParseEnum or a plain comparison
 * interprets it. AnyPiece does the splitting both for pairs and for comma-joined enum names. Text
 * that lacks its "=" or "?" raises out_of_range; a missing key, or a number or name that cannot be
 * read, raises runtime_error.
 */
#include "core/events/query.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "core/util/ascii.h"

namespace Core::inline Ultil::Query {
namespace {

// Calls `visit` with each piece between separators, until it answers true.
template <class Visit>
bool AnyPiece(std::string_view text, char separator, Visit visit) {
  // Empty text still yields one empty piece, and so does a trailing separator: "a," is visited as
  // "a" and then "".
  for (;;) {
    const size_t end = text.find(separator);
    if (visit(text.substr(0, end))) return true;
    if (end == text.npos) return false;
    text.remove_prefix(end + 1);
  }
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Ascii::Trim(text);
  // from_chars rejects a leading plus, so one is removed here. "+-5" keeps its plus and is
  // therefore refused instead of being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // Leftover text counts as failure, so "12px" is not a number; nor is a value too large for the
  // type.
  if (error != std::errc{} || end != last) return std::nullopt;
  return number;
}

template <class Number>
Number GetNumber(std::string_view key, std::string_view query) {
  if (const auto number = ParseNumber<Number>(detail::FindValue(key, query))) return *number;
  throw std::runtime_error("Parram not a number please fix your bug");
}

}  // namespace

std::string detail::FloatText(float value) { return fmt::to_string(value); }

int detail::ParseEnum(std::string_view value, const EnumNames& names) {
  if (const auto number = ParseNumber<int>(value)) return *number;
  int combined = 0;
  const bool hasUnknownName = AnyPiece(value, ',', [&](std::string_view piece) {
    const std::string_view name = Ascii::Trim(piece);
    for (const EnumNames::Entry& entry : names.Entries) {
      if (!Ascii::EqualsIgnoringCase(entry.Name, name)) continue;
      combined |= entry.Value;
      return false;
    }
    // Reached when no entry matches, which includes an empty piece; answering true ends the walk
    // at once.
    return true;
  });
  if (hasUnknownName) throw std::runtime_error("Parram not a enum please fix your bug: " + names.TypeName);
  return combined;
}

// The first pair with the key wins. In "Play?a=1&b=2=3" the mark is at 4, the pairs are "a=1" and
// "b=2=3", and b yields "2", because the value is cut at a further "=". A query without "?" is
// searched from its start.
std::string_view detail::FindValue(std::string_view key, std::string_view query) {
  const size_t mark = query.find('?');
  std::string_view value;
  const bool isFound = AnyPiece(mark == query.npos ? query : query.substr(mark + 1), '&', [&](auto pair) {
    const size_t equals = pair.find('=');
    if (pair.substr(0, equals) != key) return false;
    if (equals == pair.npos)
      throw std::out_of_range(fmt::format("The key {} has no value in {}", key, query));
    value = pair.substr(equals + 1);
    return true;
  });
  if (!isFound)
    throw std::runtime_error(
        fmt::format("Parram not found please fix your bug key: {0}, query {1}", key, query));
  return value.substr(0, value.find('='));
}

// The "?" is written even when there are no pairs, giving "Play?", because GetQueryType throws
// without it.
std::string Create(std::string_view queryType, const std::vector<std::string>& parrams) {
  return fmt::format("{0}?{1}", queryType, fmt::join(parrams, "&"));
}

std::string_view GetQueryType(std::string_view query) {
  const size_t mark = query.find('?');
  if (mark == query.npos) throw std::out_of_range(fmt::format("The query {} has no \"?\"", query));
  return query.substr(0, mark);
}

std::string GetString(std::string_view key, std::string_view query) {
  return std::string(detail::FindValue(key, query));
}

int GetInt(std::string_view key, std::string_view query) { return GetNumber<int>(key, query); }

float GetFloat(std::string_view key, std::string_view query) { return GetNumber<float>(key, query); }

// Any value other than these two reads as false without an error.
bool GetBool(std::string_view key, std::string_view query) {
  const std::string_view value = detail::FindValue(key, query);
  return value == "1" || Ascii::EqualsIgnoringCase(value, "true");
}

}  // namespace Core::inline Ultil::Query
