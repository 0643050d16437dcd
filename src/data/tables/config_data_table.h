// A sheet read whole and indexed by one key field.
#pragma once

#include <fmt/format.h>

#include "core/logging/core_logger.h"
#include "data/storage/data_files.h"
#include "data/storage/file_handler.h"
#include "data/storage/trial_copy.h"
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
    _loadedPath.clear();
    _records = std::move(records);
    if (!IsNullOrEmpty()) OnDataLoaded();
  }
  void Clear() override { SetRecords({}); }

  // From the first of the three folders whose copy will do. A copy that breaks its format, or that has no
  // rows where the sheet needs some, is logged and passed over. When none will do, the table stays empty and
  // LoadedPath() with it.
  void LoadRecords() override {
    bool isAnywhere = false;
    for (const SaveType source : FileHandler::FromSources) {
      Clear();
      const std::string path = FileHandler::GetPath(_fileName, source);
      const std::optional<std::string> text = TrialCopy::ReadText(path);
      if (!text) continue;
      isAnywhere = true;
      try {
        LoadRecordsFrom(*text, path);
        if (!IsNullOrEmpty() || !SheetFormat<T>::NeedsRows) return;
        DataFiles::ReportUnreadable(path, "it has no rows");
      } catch (const StoreError& failure) {
        DataFiles::ReportUnreadable(path, failure.what());
      }
    }
    Clear();
    if (!isAnywhere) CoreLogger::LogError("File does not exist in any sources: " + _fileName);
  }
  // Both throw when the table has no rows, and so no index.
  T* FindRecordByIndex(const TKey& value) { return Index(1).First(value); }
  std::vector<T*> FindRecordsByIndex(const TKey& value) { return Index(2).All(value); }

 protected:
  virtual void OnDataLoaded() { RebuildIndexField(); }
  void RebuildIndexField() { _index.emplace(_records, _primaryField); }

 private:
  // Throws when the sheet breaks its format, and leaves the table empty.
  void LoadRecordsFrom(std::string_view text, const std::string& path) {
    Clear();
    SetRecords(ReadSheet<T>(text));
    _loadedPath = path;
  }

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
