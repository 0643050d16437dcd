// Maps JSON text onto typed values; records need a StoredLayout.
#pragma once

#include "engine/store/serializer.h"

namespace engine {

class JsonMapper {
 public:
  // None when the text is not JSON, or is null or of another shape than T.
  template <class T>
  std::optional<T> TryMap(std::string_view json) const {
    try {
      const StoredDocument document(json);
      if (document.Root().IsNull()) return std::nullopt;
      return TypeSerializer<T>::Read(document.Root());
    } catch (const StoreError&) {
      return std::nullopt;
    }
  }

  template <class T>
  std::string ToJson(const T& value) const {
    return ToStoredText(value);
  }
};

}  // namespace engine
