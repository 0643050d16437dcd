/*
 * Checks a JSON text, parses it into a tree and gives typed access to its values. StoredDocument
 * limits the nesting before it parses and turns the library's parse errors into StoreError. The
 * readers are bare pointers into the tree; each typed read tests the value's kind through Expect
 * before it takes the value.
 */
#include "engine/store/property_reader.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// A number is quoted in the message, so that one out of range can be recognised; of other values
// only the type is named, as in "expected an array, found string".
void Expect(bool holds, std::string_view kind, const Json& found) {
  if (!holds)
    throw StoreError(fmt::format("expected {}, found {}", kind,
                                 found.is_number() ? found.dump() : std::string(found.type_name())));
}

template <class Integer>
Integer ReadInteger(const Json& value, std::string_view kind) {
  Expect(value.is_number_integer(), kind, value);
  // The parser keeps non-negative integers as unsigned and negative ones as signed, so each is
  // compared in its own type. 3000000000 read as 32 bits is refused here instead of wrapping to a
  // negative number. A number written as 1.0 has already failed as not being an integer.
  Expect(value.is_number_unsigned() ? std::in_range<Integer>(value.get<std::uint64_t>())
                                    : std::in_range<Integer>(value.get<std::int64_t>()),
         kind, value);
  return value.get<Integer>();
}

const auto& PropertyAt(const Json& record, std::size_t index) {
  // An ordered object is a vector of pairs underneath. Its own at looks up a key; through the
  // Container base, at takes a position, which also gives the stored order.
  const Json::object_t::Container& properties = record.get_ref<const Json::object_t&>();
  return properties.at(index);
}

// The library copies and prints values recursively, so the depth is checked before it sees the text.
void CheckNesting(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // The escaped character is skipped, so that \" does not end the string. Otherwise brackets
      // in the rest of the text would be counted wrongly.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      // With a limit of 64, the 64th open bracket passes and the 65th throws.
      if (++depth > StoredDocument::DeepestNesting) throw StoreError("nested too deeply");
    } else if (c == ']' || c == '}') {
      // Unmatched closing brackets can take this below zero, which does no harm: the parser
      // refuses such a text at the first of them.
      --depth;
    }
  }
}

}  // namespace

bool PropertyReader::IsNull() const { return _value->is_null(); }

bool PropertyReader::IsRecord() const { return _value->is_object(); }

bool PropertyReader::IsString() const { return _value->is_string(); }

bool PropertyReader::IsEmptyRecord() const { return _value->is_object() && _value->empty(); }

bool PropertyReader::ReadBool() const {
  Expect(_value->is_boolean(), "true or false", *_value);
  return _value->get<bool>();
}

std::int32_t PropertyReader::ReadInt() const {
  return ReadInteger<std::int32_t>(*_value, "a 32-bit integer");
}

std::int64_t PropertyReader::ReadLong() const {
  return ReadInteger<std::int64_t>(*_value, "a 64-bit integer");
}

float PropertyReader::ReadFloat() const {
  // Integers are accepted as well, since a whole float may be stored without a point. 1e39 is a
  // valid number in the text but infinite as a float, so it is refused.
  Expect(_value->is_number() && std::isfinite(_value->get<float>()), "a 32-bit number", *_value);
  return _value->get<float>();
}

// The reference leads into the document's tree, so copy the string if it must outlive the
// document.
const std::string& PropertyReader::ReadString() const {
  Expect(_value->is_string(), "a text", *_value);
  return _value->get_ref<const std::string&>();
}

std::size_t PropertyReader::ItemCount() const {
  Expect(_value->is_array(), "an array", *_value);
  return _value->size();
}

// The index must be below ItemCount, which is also what checks that this is an array.
PropertyReader PropertyReader::Item(std::size_t index) const { return PropertyReader(_value->at(index)); }

std::size_t PropertyReader::PropertyCount() const {
  Expect(_value->is_object(), "a record", *_value);
  return _value->size();
}

const std::string& PropertyReader::PropertyName(std::size_t index) const {
  return PropertyAt(*_value, index).first;
}

PropertyReader PropertyReader::PropertyValue(std::size_t index) const {
  return PropertyReader(PropertyAt(*_value, index).second);
}

std::string PropertyReader::Text() const { return _value->dump(); }

StoredDocument::StoredDocument(std::string_view text) {
  CheckNesting(text);
  try {
    // Copies of a document share this tree, so readers stay valid while one of the copies lives.
    _root = std::make_shared<const Json>(Json::parse(text));
  } catch (const Json::parse_error& failure) {
    throw StoreError(fmt::format("not JSON at byte {}", failure.byte));
  } catch (const Json::out_of_range&) {
    // Raised for a number too large even for a double, such as 1e999.
    throw StoreError("a number is out of range");
  }
}

}  // namespace engine
