// The names of enumeration values, for query strings, tables and messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace Core {

struct EnumNames {
  struct Entry {
    int Value;
    std::string Name;
  };

  // `enumerators` is the text of the declaration: "A, B = 4, C".
  EnumNames(std::string_view typeName, std::string_view enumerators);

  std::string TypeName;
  std::vector<Entry> Entries;
};

// Declares an enumeration together with its names. Explicit values must be decimal numbers.
#define NAMED_ENUM(Type, ...)                                  \
  enum class Type { __VA_ARGS__ };                             \
  inline const ::Core::EnumNames& NamesOf(Type) {              \
    static const ::Core::EnumNames names(#Type, #__VA_ARGS__); \
    return names;                                              \
  }                                                            \
  static_assert(true)

template <class T>
concept NamedEnum = requires(T value) {
  NamesOf(value);
};

// The value's name, or its number when it has none.
template <NamedEnum T>
std::string NameOf(T value) {
  for (const EnumNames::Entry& entry : NamesOf(value).Entries)
    if (entry.Value == static_cast<int>(value)) return entry.Name;
  return std::to_string(static_cast<int>(value));
}

// The value with exactly that name.
template <NamedEnum T>
std::optional<T> EnumNamed(std::string_view name) {
  for (const EnumNames::Entry& entry : NamesOf(T{}).Entries)
    if (entry.Name == name) return static_cast<T>(entry.Value);
  return std::nullopt;
}

}  // namespace Core
