/*
 * Builds the versioned data folder and inserts it into a URL.
 */
#include "core/build_args.h"

#include <fmt/format.h>

namespace Core::BuildArgs {

std::string GetDataLinkForEnvVersion(std::string_view url) {
  constexpr std::string_view CodeWord = ReplaceString;
  const std::string suffix = fmt::format(DataSuffix, DataVersion);
  std::string link(url);
  for (size_t at = link.find(CodeWord); at != link.npos; at = link.find(CodeWord, at)) {
    // Stepping past the word puts the folder behind it and keeps the next search from finding the
    // same occurrence.
    at += CodeWord.size();
    link.insert(at, suffix);
  }
  return link;
}

}  // namespace Core::BuildArgs
