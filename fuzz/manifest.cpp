// Reads any bytes as a downloaded manifest, as the game does before it stores one and fetches its files.
#include <cstdint>
#include <string_view>

#include "core/game_const.h"
#include "data/storage/data_files.h"
#include "data/storage/stored_layouts.h"
#include "engine/net/web_address.h"
#include "engine/platform/folders.h"
#include "engine/platform/temp_folder.h"
#include "engine/store/keyed_save_file.h"
#include "services/download_target.h"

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
    item.GetURL();
    item.GetInt();
    item.GetFloat();
    Core::DataFiles::FindFault(item.LocalPath, bytes);
  }
  return 0;
}
