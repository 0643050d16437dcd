// Typed access to a parsed JSON text, which keeps the JSON library out of everybody else's build.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/store/files.h"

namespace engine {

// One stored value; valid as long as its document. Asking for another kind than it has throws a StoreError.
class PropertyReader {
 public:
  explicit PropertyReader(const nlohmann::ordered_json& value) : _value(&value) {}

  bool IsNull() const;
  bool IsRecord() const;
  bool IsString() const;
  bool IsEmptyRecord() const;

  bool ReadBool() const;
  std::int32_t ReadInt() const;
  std::int64_t ReadLong() const;
  float ReadFloat() const;
  const std::string& ReadString() const;

  std::size_t ItemCount() const;
  PropertyReader Item(std::size_t index) const;

  // In stored order. Of a name that was stored twice only the later value is left.
  std::size_t PropertyCount() const;
  const std::string& PropertyName(std::size_t index) const;
  PropertyReader PropertyValue(std::size_t index) const;

  // The value as JSON text.
  std::string Text() const;

 private:
  const nlohmann::ordered_json* _value;
};

class StoredDocument {
 public:
  // Far beyond any real record, and far below what would exhaust the stack.
  static constexpr int DeepestNesting = 64;

  // Throws a StoreError when the text is not JSON or is nested too deeply.
  explicit StoredDocument(std::string_view text);

  PropertyReader Root() const { return PropertyReader(*_root); }

 private:
  std::shared_ptr<const nlohmann::ordered_json> _root;
};

}  // namespace engine
