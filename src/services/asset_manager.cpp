#include "services/asset_manager.h"

#include <fmt/format.h>

#include <filesystem>

#include "core/events/events.h"
#include "core/game_director.h"
#include "core/logging/core_logger.h"
#include "data/content_review.h"
#include "data/storage/data_files.h"
#include "data/storage/file_handler.h"
#include "data/storage/file_utilities.h"
#include "data/storage/stored_layouts.h"
#include "engine/net/reachability.h"
#include "engine/net/web_address.h"
#include "engine/platform/log.h"
#include "engine/store/files.h"
#include "engine/store/keyed_save_file.h"
#include "services/download_file_util.h"
#include "services/download_target.h"
#include "services/pending_downloads.h"

namespace Core {
namespace {

constexpr float PauseBetweenFiles = 0.1f;

std::optional<MainConfigs> LoadMainConfig(SaveType from) {
  const auto& manifest = DataFiles::Game().MainConfig;
  return GameDirector::FileHandler().Load<MainConfigs>(manifest.Key, manifest.Path, from);
}

void WarnOfFailure(const std::string& url) { CoreLogger::LogWarning("MainConfigs download failed " + url); }

void ReportInvalidMainConfig(const std::string& url) {
  CoreLogger::LogError(
      "MainConfigs download success but no valid config please recheck your file on cloud server, url: " +
      url);
}

bool Save(const std::string& bytes, const std::string& saveToPath, std::function<void()> whenWritten = {}) {
  CoreLogger::Log(saveToPath);
  return FileUtilities::SaveFile(bytes, saveToPath, false, std::move(whenWritten));
}

std::optional<MainConfigs> ParseMainConfig(const std::string& bytes) {
  const auto& manifest = DataFiles::Game().MainConfig;
  if (DataFiles::FindFault(manifest.Path, bytes)) return std::nullopt;
  return KeyedSaveFile(bytes).Load<MainConfigs>(manifest.Key);
}

bool StoreMainConfig(const std::string& bytes, const std::string& url, const MainConfigs& current) {
  const std::optional<MainConfigs> newest = ParseMainConfig(bytes);
  // A manifest without an address of its own would be the last that this player ever received.
  if (!newest || !IsWebAddress(newest->MainConfig.Data)) {
    ReportInvalidMainConfig(url);
    return false;
  }
  PendingDownloads::Note(current, *newest);
  return Save(bytes, DataFiles::Game().MainConfig.Path);
}

bool StoreDataFile(const std::string& bytes, const std::string& localPath) {
  // The path tells what the file must be, however it is spelled.
  const std::string path = std::filesystem::path(localPath).lexically_normal();
  if (const auto fault = DataFiles::FindFault(path, bytes)) {
    CoreLogger::LogError(fmt::format("The download of {} cannot be read: {}", localPath, *fault));
    return false;
  }
  // A file that reads well can still spoil the levels with the files that it works with: a list of kinds
  // that the levels outgrow, a sheet of prices that ends early.
  if (const auto spoilage = FindSpoilage(path, bytes)) {
    CoreLogger::LogError(fmt::format("The download of {} is refused: {}", localPath, *spoilage));
    return false;
  }
  // A write that is held back leaves the file due until it is in place, so that one which never gets there is
  // fetched again at the next start.
  return Save(bytes, localPath, PendingDownloads::Striker(localPath));
}

}  // namespace

Routine AssetManager::DownloadMainConfig() {
  UpdateLoadingUI(1, "Start Downloading...");
  try {
    co_await Refresh();
  } catch (...) {
    // The files that the game has will do, so nothing here may stop start-up.
    engine::Log::CurrentException("the start-up download");
  }
  LoadingDone();
}

Routine AssetManager::Refresh() {
  std::optional<MainConfigs> current = LoadMainConfig(SaveType::Cloud);
  if (!current) {
    current = InitDefaultMainConfig();
    GameDirector::FileHandler().SetSaveType(SaveType::Streaming);
  }
  if (!current) {
    CoreLogger::Log("Cannot load default config in any case. Build fail absolutely");
    UpdateLoadingUI(0, "Error!!! please re-install your game");
    co_await NextFrame();
    co_return;
  }
  const bool hasServer = !current->MainConfig.Data.empty();
  if (!hasServer || !Reachability::CanReach(current->MainConfig.Data)) co_return;

  const std::string url = current->MainConfig.GetURL();
  Store store = [url, inUse = *current](const std::string& bytes) {
    return StoreMainConfig(bytes, url, inUse);
  };
  co_await DownloadAndSaveToFile(url, std::move(store));
  if (!_downloadResult) {
    WarnOfFailure(url);
    co_return;
  }
  const std::optional<MainConfigs> newest = LoadMainConfig(SaveType::Cloud);
  if (!newest) {
    ReportInvalidMainConfig(url);
    co_return;
  }

  GameDirector::FileHandler().SetSaveType(SaveType::Cloud);
  UpdateLoadingUI(31, "Download Configs");
  for (ConfigItem& item : PendingDownloads::Due(*current, *newest)) _downloadUrls.push_back(std::move(item));
  co_await DownloadFiles();
}

// Goes on past a file that fails or is refused: it stays pending, and the next start fetches it again. A
// server that gives no answer at all ends the refresh, leaving the rest pending too.
Routine AssetManager::DownloadFiles() {
  if (_downloadUrls.empty()) co_return;
  for (;;) {
    const ConfigItem item = std::move(_downloadUrls.front());
    _downloadUrls.pop_front();
    if (IsAllowedDownloadTarget(item.LocalPath)) {
      Store store = [path = item.LocalPath](const std::string& bytes) { return StoreDataFile(bytes, path); };
      co_await DownloadAndSaveToFile(item.GetURL(), std::move(store));
      co_await Seconds(PauseBetweenFiles);
    } else {
      CoreLogger::LogError(fmt::format("{} may not be stored as {}", item.Configname, item.LocalPath));
      _downloadResult = false;
    }

    const std::size_t remaining = _downloadUrls.size();
    if (remaining == 0) break;
    // Every further file would wait out its own time-out while the loading panel shows. They stay due, and
    // the next start asks again.
    if (_isServerSilent) {
      CoreLogger::LogWarning(
          fmt::format("The data server does not answer; {} files wait for the next start", remaining));
      break;
    }
    if (!_downloadResult) continue;
    CoreLogger::Log(fmt::format("downloadUrls.Count: {}", remaining));
    UpdateLoadingUI(remaining == 1 ? 100 : 0, item.LocalPath + "...");
  }
  CoreLogger::Log("LoadingDone: 0");
}

// Ends after the first attempt. A retry that succeeds later still stores its file.
Routine AssetManager::DownloadAndSaveToFile(std::string url, Store store) {
  _downloadResult = false;
  _isServerSilent = false;
  if (url.empty()) co_return;
  // The address comes from the network: whatever is not the web is not asked for at all.
  if (!IsWebAddress(url)) {
    CoreLogger::LogError("Only http and https addresses are fetched, not " + url);
    co_return;
  }
  DownloadCallback onResult = [manager = Handle(this), url, store](const ExtraInfoDownload* result) {
    bool isStored = false;
    try {
      isStored = result && store(result->www->Body);
    } catch (const StoreError& failure) {
      CoreLogger::LogError(failure.what());
    }
    if (!isStored) WarnOfFailure(url);
    if (manager) manager->_downloadResult = isStored;
  };
  const auto onFirstFailure = [manager = Handle(this)](const HttpResponse& answer) {
    if (manager) manager->_isServerSilent = answer.IsNetworkError;
  };
  co_await DownloadFileUtil::Instance().OnDownloadFile(url, std::move(onResult), TimeOut, MaxRetries,
                                                       onFirstFailure);
}

std::optional<MainConfigs> AssetManager::InitDefaultMainConfig() {
  if (auto streamed = LoadMainConfig(SaveType::Streaming)) return streamed;
  auto builtIn = LoadMainConfig(SaveType::Resources);
  GameDirector::FileHandler().SetSaveType(SaveType::Resources);
  return builtIn;
}

void AssetManager::UpdateLoadingUI(int percent, const std::string& message) {
  Post(UIAction::Loading, {Query::Pair("percent", percent), Query::Pair("message", message)});
}

}  // namespace Core
