// A table that is filled from texts, several in a row if need be, and can have an index on any field.
// Kept beside ConfigDataTable as a general form of it; the game includes it nowhere.
#pragma once

#include <any>
#include <utility>

#include "core/logging/core_logger.h"
#include "data/storage/file_handler.h"
#include "data/tables/index_field.h"
#include "data/tables/sheet_formats.h"

namespace Core {

// Parses sheet text into one vector of rows and answers lookups through named indices that point
// into it. The loads from an asset or a path, and the append, end in LoadFromString, which alone
// adds or removes rows. Since that drops the indices, RebuildIndexField has to run after the last
// load and before a lookup. The append flag decides whether new rows replace the old ones or
// follow them.
template <class T>
class GConfigDataTable {
 public:
  explicit GConfigDataTable(std::string name = "GConfigDataTable") : _name(std::move(name)) {}
  GConfigDataTable(const GConfigDataTable&) = delete;
  GConfigDataTable& operator=(const GConfigDataTable&) = delete;

  const std::string& Name() const { return _name; }
  const std::vector<T>& Records() const { return _records; }
  bool IsLoaded() const { return _isLoaded; }

  // Between these two, loads add to the rows in place of replacing them.
  void BeginLoadAppend() {
    _isAppending = true;
    _isLoaded = false;
  }
  void EndLoadAppend() {
    _isAppending = false;
    _isLoaded = true;
  }

  // Every load drops the indices.
  void LoadFromString(std::string_view content) {
    if (content.empty()) throw std::invalid_argument("Content is null or empty");
    // Parsed before anything is changed: a sheet that breaks its format throws here and leaves the
    // rows and indices as they were.
    const std::vector<T> rows = ReadSheet<T>(content);
    // The insert below may move the rows in memory, which would leave the pointers in the indices
    // dangling.
    _indices.clear();
    if (!_isAppending) _records.clear();
    _records.insert(_records.end(), rows.begin(), rows.end());
    _isLoaded = !_isAppending;
  }
  void LoadFromTextAsset(const std::optional<std::string>& asset) {
    if (!asset) throw std::invalid_argument("Asset data is invalid");
    LoadFromString(*asset);
  }
  void LoadFromAssetPath(const std::string& assetPath) {
    if (assetPath.empty()) throw std::invalid_argument("Asset path is null or empty");
    const std::string path = FileHandler::GetPath(assetPath, SaveType::Resources);
    // A missing file becomes none and throws as an invalid asset, while an empty one gets as far
    // as LoadFromString and throws there.
    LoadFromTextAsset(Files::Exists(path) ? std::optional(Files::Read(path)) : std::nullopt);
  }
  bool AppendFromString(std::string_view content) {
    // Keeps the former mode, so that a call between BeginLoadAppend and EndLoadAppend leaves the
    // run open. With 3 rows loaded, a lone call that reads 2 more gives 5.
    const bool wasAppending = std::exchange(_isAppending, true);
    bool isRead = true;
    try {
      LoadFromString(content);
    } catch (const std::exception& failure) {
      CoreLogger::LogError(failure.what());
      isRead = false;
    }
    if (!wasAppending) EndLoadAppend();
    return isRead;
  }

  template <class TKey>
  void RebuildIndexField(const std::string& name, TKey T::*field) {
    _indices[name] = IndexField<T, TKey>(_records, field);
  }
  // Null when the index has no such key; throws when no index has that name. The row can be
  // written through the pointer, but a changed key field stays filed under its old value until the
  // index is rebuilt.
  template <class TKey>
  T* FindRecordByIndex(const std::string& name, const TKey& value) const {
    return Index<TKey>(name, "Index not found 1: " + name, "Index type and search key mismatch").First(value);
  }
  template <class TKey>
  std::vector<T*> FindRecordsByIndex(const std::string& name, const TKey& value) const {
    return Index<TKey>(name, "Index not found 2 " + name, "Index type mismatch").All(value);
  }

 private:
  template <class TKey>
  const IndexField<T, TKey>& Index(const std::string& name, std::string_view missing,
                                   const char* mismatch) const {
    const auto found = _indices.find(name);
    if (found == _indices.end()) throw std::logic_error(std::string(missing));
    // The pointer form of any_cast gives null for another type in place of throwing. The key type
    // must match exactly: an index on an int field is not found with a long key.
    const auto* index = std::any_cast<IndexField<T, TKey>>(&found->second);
    if (!index) throw std::logic_error(mismatch);
    return *index;
  }

  std::string _name;
  std::vector<T> _records;
  std::map<std::string, std::any> _indices;
  bool _isLoaded = false;
  bool _isAppending = false;
};

}  // namespace Core
