// Places in the content's source files, and the failure that points at one.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "engine/store/csv.h"

namespace pack {

class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Place {
  std::string File;
  int Line = 1;

  // Throws a SourceError in the form that editors can jump to.
  template <class... Args>
  [[noreturn]] void Refuse(fmt::format_string<Args...> reason, Args&&... args) const {
    throw SourceError(fmt::format("{}:{}: {}", File, Line, fmt::format(reason, std::forward<Args>(args)...)));
  }
};

// Reads a sheet row by row, and refuses it at the first row that breaks its format.
void ForEachRow(const std::string& path, const std::function<void(engine::CsvRow&, const Place&)>& readRow,
                const engine::CsvRules& rules = {.CaptionLines = 2});

// The parts of a text between blanks.
std::vector<std::string_view> Words(std::string_view text);

}  // namespace pack
