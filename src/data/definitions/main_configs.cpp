/*
 * Reads typed values out of manifest entries and picks the files to download. The getters share
 * one way of failing: they log an error and answer an empty or zero value. GetDownloadItems
 * compares two manifests entry by entry and asks the file handler what is already stored.
 */
#include "data/definitions/main_configs.h"

#include <fmt/format.h>

#include <cctype>

#include "core/build_args.h"
#include "core/game_director.h"
#include "core/logging/core_logger.h"
#include "data/storage/file_handler.h"
#include "engine/store/plain_text.h"

namespace Core::inline GameTypes {
namespace {

// Absolute or relative: only the characters that RFC 3986 allows, whole escapes, and a host after "://".
bool IsWellFormedUri(std::string_view text) {
  constexpr std::string_view Marks = "-._~:/?#[]@!$&'()*+,;=";
  const auto isHexAt = [text](std::size_t i) {
    return i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]));
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    // In "%2F" the percent sign passes here and the digits pass as ordinary characters in their
    // own turn. In "%2G" the percent sign is refused, since Marks leaves it out.
    const bool isEscape = text[i] == '%' && isHexAt(i + 1) && isHexAt(i + 2);
    if (!isEscape && !std::isalnum(static_cast<unsigned char>(text[i])) && Marks.find(text[i]) == Marks.npos)
      return false;
  }
  return !text.starts_with(':') && !text.ends_with("://");
}

}  // namespace

std::string ConfigItem::GetURL() const {
  std::string url = BuildArgs::GetDataLinkForEnvVersion(Data);
  if (IsWellFormedUri(url)) return url;
  CoreLogger::LogError(fmt::format("Cannot get Data of {} as URL {}", Configname, url));
  return {};
}

int ConfigItem::GetInt() const {
  const std::optional<int> value = PlainText::ToInt(Data);
  if (!value) CoreLogger::LogError("Cannot get Data as Int " + Data);
  return value.value_or(0);
}

float ConfigItem::GetFloat() const {
  const std::optional<float> value = PlainText::ToFloat(Data);
  if (!value) CoreLogger::LogError("Cannot get Data as Float " + Data);
  return value.value_or(0);
}

std::vector<ConfigItem> MainConfigs::GetDownloadItems(const MainConfigs& newConfigs) const {
  std::vector<ConfigItem> items;
  for (std::size_t i = 0; i < std::min(ConfigFiles.size(), newConfigs.ConfigFiles.size()); ++i) {
    const ConfigItem& offered = newConfigs.ConfigFiles[i];
    // With version 3 held, an offered version 4 is fetched, and an offered version 3 only when its
    // file is not there.
    if (ConfigFiles[i].Version < offered.Version ||
        !GameDirector::FileHandler().CheckFileExist(offered.LocalPath))
      items.push_back(offered);
  }
  return items;
}

}  // namespace Core::inline GameTypes
