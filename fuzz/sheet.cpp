// Reads any text as each of the game's sheets: the first byte picks the sheet, the rest is its text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/storage/data_files.h"
#include "data/tables/sheet_formats.h"

namespace {

std::vector<std::string> SheetPaths() {
  std::vector<std::string> paths;
  Core::DataFiles::Game().ForEachSheet([&paths](const auto& sheet) { paths.push_back(sheet.Path); });
  return paths;
}

// Every kind of cell, so that the reader's own paths are tried apart from any one sheet's columns.
void ReadAnyRow(engine::CsvRow& row) {
  try {
    row.Int();
    row.BeginOptionalColumns();
    row.Float(0.0f);
    row.Flag(false);
    row.Text();
    row.IntList();
  } catch (const engine::CsvError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const std::vector<std::string> paths = SheetPaths();
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  Core::DataFiles::FindFault(paths[data[0] % paths.size()], text);
  try {
    engine::ReadCsv(text, {.CaptionLines = data[0] % 3, .SkipsEmptyLines = data[0] % 2 == 0}, ReadAnyRow);
  } catch (const engine::CsvError&) {
  }
  return 0;
}
