// Reads records from lines of comma-separated cells, without quoting.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/files.h"

namespace engine {

class CsvError : public StoreError {
 public:
  CsvError(int line, const std::string& reason)
      : StoreError("line " + std::to_string(line) + ": " + reason), Line(line), Reason(reason) {}

  int Line;
  std::string Reason;
};

// One line, handed out cell by cell. `ifEmpty` is the value of an empty cell; without it one is a failure.
class CsvRow {
 public:
  CsvRow(std::string_view text, int line);

  int Line() const { return _line; }
  // From here on the row may end; its missing cells count as empty.
  void BeginOptionalColumns() { _mayEnd = true; }

  // Unchanged, blanks included. All other kinds of cell are read without the blanks around them.
  std::string Text();
  std::string_view Word();
  int Int(std::optional<int> ifEmpty = {});
  float Float(std::optional<float> ifEmpty = {});
  bool Flag(std::optional<bool> ifEmpty = {});
  // All remaining cells, without the empty ones.
  std::vector<int> IntList();

  // Throws a CsvError about the cell that was read last.
  [[noreturn]] void Reject(std::string_view expected) const;
  void RequireEnd() const;

 private:
  std::string_view Next();

  std::vector<std::string_view> _cells;
  std::size_t _next = 0;
  int _line;
  bool _mayEnd = false;
};

struct CsvRules {
  int CaptionLines = 0;
  bool SkipsEmptyLines = true;
};

// Hands each data row of a UTF-8 text to `readRow`, which must take all its cells. A byte-order mark and
// carriage returns before the line ends are dropped.
void ReadCsv(std::string_view text, const CsvRules& rules, const std::function<void(CsvRow&)>& readRow);

}  // namespace engine
