// A sheet read whole and indexed by one key field.
#pragma once

#include <fmt/format.h>

#include "data/storage/file_handler.h"
#include "data/tables/index_field.h"
#include "data/tables/sheet_formats.h"

namespace Core {

class IConfigDataTable {
 public:
  virtual ~IConfigDataTable() = default;
  virtual void Clear() = 0;
  virtual void LoadRecords() = 0;
};

template <class T, class TKey>
class ConfigDataTable : public IConfigDataTable {
 public:
  using Record = T;

  ConfigDataTable(std::string fileName, std::string primaryFieldName, TKey T::*primaryField)
      : _fileName(std::move(fileName)),
        _primaryFieldName(std::move(primaryFieldName)),
        _primaryField(primaryField) {}
  // The index points into the rows.
  ConfigDataTable(const ConfigDataTable&) = delete;
  ConfigDataTable& operator=(const ConfigDataTable&) = delete;

  const std::string& FileName() const { return _fileName; }
  // Where the rows were read from; empty before.
  const std::string& LoadedPath() const { return _loadedPath; }
  const std::vector<T>& Records() const { return _records; }
  bool IsNullOrEmpty() const { return _records.empty(); }
  int Count() const { return static_cast<int>(_records.size()); }
  auto begin() const { return _records.begin(); }
  auto end() const { return _records.end(); }

  void SetRecords(std::vector<T> records) {
    _index.reset();
    _records = std::move(records);
    if (!IsNullOrEmpty()) OnDataLoaded();
  }
  void Clear() override { SetRecords({}); }

  // From the first folder that has the sheet. One that breaks its format throws and leaves the table empty.
  void LoadRecords() override {
    Clear();
    if (std::string path; FileHandler::TryToGetValidPath(_fileName, path)) LoadRecordsFrom(path);
  }
  void LoadRecordsFrom(const std::string& path) {
    _loadedPath.clear();
    SetRecords(ReadSheet<T>(Files::Read(path)));
    _loadedPath = path;
  }

  // Both throw when the table has no rows, and so no index.
  T* FindRecordByIndex(const TKey& value) { return Index(1).First(value); }
  std::vector<T*> FindRecordsByIndex(const TKey& value) { return Index(2).All(value); }

 protected:
  virtual void OnDataLoaded() { RebuildIndexField(); }
  void RebuildIndexField() { _index.emplace(_records, _primaryField); }

 private:
  const IndexField<T, TKey>& Index(int lookup) const {
    if (_index) return *_index;
    const std::string ending = _primaryFieldName.empty() ? "." : ": " + _primaryFieldName;
    throw std::logic_error(fmt::format("Index not found {}{}", lookup, ending));
  }

  std::string _fileName;
  std::string _loadedPath;
  std::string _primaryFieldName;
  TKey T::*_primaryField;
  std::vector<T> _records;
  std::optional<IndexField<T, TKey>> _index;
};

}  // namespace Core
