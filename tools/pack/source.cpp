/*
 * Walks a sheet with a place for each row, turning format errors into refusals that name file and
 * line, and splits text at blanks.
 */
#include "pack/source.h"

#include "engine/store/plain_text.h"

namespace pack {

void ForEachRow(const std::string& path, const std::function<void(engine::CsvRow&, const Place&)>& readRow,
                const engine::CsvRules& rules) {
  try {
    engine::ReadCsv(engine::Files::Read(path), rules, [&](engine::CsvRow& row) {
      readRow(row, {path, row.Line()});
    });
  } catch (const engine::CsvError& failure) {
    Place{path, failure.Line}.Refuse("{}", failure.Reason);
  }
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!(text = engine::PlainText::Trim(text)).empty()) {
    // The last word has no blank after it; substr then takes the rest.
    words.push_back(text.substr(0, text.find_first_of(" \t")));
    text.remove_prefix(words.back().size());
  }
  return words;
}

}  // namespace pack
