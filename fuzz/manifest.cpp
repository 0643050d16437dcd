// Reads any bytes as a downloaded manifest, as the game does before it stores one and fetches its files.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_const.h"
#include "data/storage/data_files.h"
#include "data/storage/stored_layouts.h"
#include "engine/net/web_address.h"
#include "engine/platform/folders.h"
#include "engine/platform/temp_folder.h"
#include "engine/store/keyed_save_file.h"
#include "services/download_target.h"

namespace {

std::string Lowered(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

// A file that a download may replace lies inside the writable folder, and is none of the player's files nor
// the manifest itself, in any letter case.
bool StaysClearOfPlayerFiles(const std::filesystem::path& folder, const std::string& localPath) {
  const std::filesystem::path inside = (folder / localPath).lexically_normal().lexically_relative(folder);
  if (inside.empty() || *inside.begin() == ".." || inside == ".") return false;
  std::vector<std::string> kept = Core::DataFiles::PlayerFileNames();
  kept.emplace_back(Core::GameConst::MainGameConfigFileName);
  const std::string first = Lowered(inside.begin()->string());
  return std::ranges::none_of(kept,
                              [&first](const std::string& name) { return first.starts_with(Lowered(name)); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const engine::TempFolder writable;
  static const bool isSet = (engine::Folders::SetWritable(writable.Path()), true);
  (void)isSet;

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (Core::DataFiles::FindFault(Core::GameConst::MainGameConfigFileName, bytes)) return 0;
  const auto manifest =
      engine::KeyedSaveFile(bytes).Load<Core::MainConfigs>(Core::GameConst::MainGameConfigKey).value();

  engine::IsWebAddress(manifest.MainConfig.Data);
  manifest.MainConfig.GetURL();
  for (const Core::ConfigItem& item : manifest.ConfigFiles) {
    if (!Core::IsAllowedDownloadTarget(item.LocalPath)) continue;
    if (!StaysClearOfPlayerFiles(writable.Path(), item.LocalPath)) std::abort();
    item.GetURL();
    item.GetInt();
    item.GetFloat();
    Core::DataFiles::FindFault(item.LocalPath, bytes);
  }
  return 0;
}
