/*
 * Splits a text into lines and each line into cells, which a CsvRow hands out from left to right
 * for the caller to parse. One counter, advanced by Next, decides which cell is read, which column
 * an error names and whether cells are left over at the end.
 */
#include "engine/store/csv.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/store/plain_text.h"

namespace engine {
namespace {

std::optional<bool> ToFlag(std::string_view text) {
  const auto is = [text](std::string_view word) {
    // Only the cell is lowered, so "TRUE" matches "true"; the unsigned char keeps tolower defined
    // for bytes above 127.
    return std::ranges::equal(text, word, {}, [](unsigned char c) { return std::tolower(c); });
  };
  return is("true") || is("false") ? std::optional(is("true")) : std::nullopt;
}

template <class T>
T ReadCell(CsvRow& row, std::optional<T> (*parse)(std::string_view), std::optional<T> ifEmpty,
           std::string_view kind) {
  const std::string_view word = row.Word();
  const std::optional<T> value = word.empty() ? ifEmpty : parse(word);
  // Reject does not return, so the value below is set. An empty cell without a default ends here
  // too.
  if (!value) row.Reject(kind);
  return *value;
}

}  // namespace

CsvRow::CsvRow(std::string_view text, int line) : _cells(PlainText::Split(text, ',')), _line(line) {}

std::string CsvRow::Text() { return std::string(Next()); }

std::string_view CsvRow::Word() { return PlainText::Trim(Next()); }

int CsvRow::Int(std::optional<int> ifEmpty) {
  return ReadCell(*this, PlainText::ToInt, ifEmpty, "an integer");
}

float CsvRow::Float(std::optional<float> ifEmpty) {
  const float value = ReadCell(*this, PlainText::ToFloat, ifEmpty, "a number");
  if (!std::isfinite(value)) Reject("a number");
  return value;
}

bool CsvRow::Flag(std::optional<bool> ifEmpty) { return ReadCell(*this, ToFlag, ifEmpty, "true or false"); }

std::vector<int> CsvRow::IntList() {
  std::vector<int> items;
  do {
    // Spreadsheets pad short rows with empty cells.
    const std::string_view word = Word();
    // In a do-while, continue goes on to the condition, so a last empty cell ends the loop:
    // "1,,3," gives 1 and 3.
    if (word.empty()) continue;
    const std::optional<int> item = PlainText::ToInt(word);
    if (!item) Reject("an integer");
    items.push_back(*item);
  } while (_next < _cells.size());
  return items;
}

void CsvRow::Reject(std::string_view expected) const {
  const std::string_view cell = _next - 1 < _cells.size() ? _cells[_next - 1] : "";
  throw CsvError(_line, fmt::format("column {} should be {}, not \"{}\"", _next, expected, cell));
}

void CsvRow::RequireEnd() const {
  if (_next < _cells.size()) throw CsvError(_line, fmt::format("more than {} columns", _next));
}

std::string_view CsvRow::Next() {
  // Counts on past the end too, so after two cells the third call names column 3.
  if (++_next <= _cells.size()) return _cells[_next - 1];
  if (!_mayEnd) throw CsvError(_line, fmt::format("column {} is missing", _next));
  return {};
}

void ReadCsv(std::string_view text, const CsvRules& rules, const std::function<void(CsvRow&)>& readRow) {
  int number = 0;
  for (const std::string_view line : PlainText::Lines(text)) {
    if (++number <= rules.CaptionLines) continue;
    if (line.empty() && rules.SkipsEmptyLines) continue;
    if (line.empty()) throw CsvError(number, "the line is empty");
    CsvRow row(line, number);
    readRow(row);
    row.RequireEnd();
  }
}

}  // namespace engine
