// A file in which named keys each hold one typed value, stored as one JSON object.
#pragma once

#include <map>

#include "engine/store/files.h"
#include "engine/store/serializer.h"

namespace engine {

// A parsed file. Whatever is unreadable throws a StoreError.
class KeyedSaveFile {
 public:
  struct Entry {
    std::string Key;
    // From ToStoredText.
    std::string Text;
  };

  explicit KeyedSaveFile(std::string_view text);

  // Null when there is no file. It is parsed only when it has changed on disk since the last call.
  static std::shared_ptr<const KeyedSaveFile> Open(const std::string& path);
  // Has the next Open parse the file again. For whoever writes one by other means: two writes within one tick
  // of the file system's clock can look alike.
  static void Forget(const std::string& path);
  // Stores the value under the key and keeps the file's other keys. Refuses to replace an unreadable file. A
  // record is stored with its digest (RecordDigest), so that damage to it cannot pass for other values.
  template <class T>
  static void Save(const std::string& key, const T& value, const std::string& path,
                   Files::Sync sync = Files::Sync::Now) {
    SaveEntry({key, ToStoredText(value)}, path, sync);
  }
  static void SaveEntry(const Entry& entry, const std::string& path, Files::Sync sync = Files::Sync::Now);
  // The text of a file with these entries, one a line.
  static std::string Encode(const std::vector<Entry>& entries);

  // In stored order.
  std::vector<std::string> Keys() const;
  // Throws a StoreError for a record whose digest does not match its content.
  std::optional<PropertyReader> Find(const std::string& key) const;
  // None when the key is absent or holds nothing.
  template <class T>
  std::optional<T> Load(const std::string& key) const {
    const std::optional<PropertyReader> value = Find(key);
    return value ? ReadStored<T>(*value) : std::nullopt;
  }

 private:
  StoredDocument _document;
  std::map<std::string, PropertyReader> _values;
};

}  // namespace engine
