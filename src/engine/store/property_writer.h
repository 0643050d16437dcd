// Writes one stored value as JSON text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PropertyWriter {
 public:
  void WriteNull();
  void WriteBool(bool value);
  void WriteInteger(std::int64_t value);
  // Throws a StoreError for an infinite value or one that is not a number: JSON has no form for them.
  void WriteFloat(float value);
  void WriteString(std::string_view value);

  void BeginArray();
  void EndArray();
  void BeginRecord();
  // The next value written is this property's.
  void BeginProperty(std::string_view name);
  void EndRecord();

  const std::string& Text() const { return _text; }

 private:
  void Append(std::string_view token);

  std::string _text;
};

}  // namespace engine
