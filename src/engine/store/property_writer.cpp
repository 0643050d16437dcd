/*
 * Builds JSON text by appending tokens to one string. Append decides from the last character
 * whether a comma is due, so no nesting state is kept. The caller must pair each Begin with its
 * End and follow BeginProperty with one value.
 */
#include "engine/store/property_writer.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/store/files.h"

namespace engine {

void PropertyWriter::WriteNull() { Append("null"); }

void PropertyWriter::WriteBool(bool value) { Append(value ? "true" : "false"); }

void PropertyWriter::WriteInteger(std::int64_t value) { Append(std::to_string(value)); }

void PropertyWriter::WriteFloat(float value) {
  if (!std::isfinite(value)) throw StoreError(fmt::format("cannot store the number {}", value));
  // This is the shortest form that reads back as the same float: 0.1f gives 0.1, and 1.0f gives 1.
  Append(fmt::format("{}", value));
}

void PropertyWriter::WriteString(std::string_view value) {
  // Bytes that are not UTF-8 are replaced: they must not keep the rest of a record from being saved.
  Append(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void PropertyWriter::BeginArray() { Append("["); }

void PropertyWriter::EndArray() { _text += ']'; }

void PropertyWriter::BeginRecord() { Append("{"); }

void PropertyWriter::BeginProperty(std::string_view name) {
  // Going through Append gives the name its comma; the colon after it then keeps its value from
  // getting one.
  WriteString(name);
  _text += ':';
}

void PropertyWriter::EndRecord() { _text += '}'; }

void PropertyWriter::Append(std::string_view token) {
  // After "[1" a 2 is appended as ",2", but after "[" without a comma. A stored string ends in its
  // quote, so a bracket inside it cannot mislead this test.
  const bool followsValue =
      !_text.empty() && _text.back() != '[' && _text.back() != '{' && _text.back() != ':';
  if (followsValue) _text += ',';
  _text += token;
}

}  // namespace engine
