#include "data/storage/file_utilities.h"

#include <map>
#include <utility>

#include "core/logging/core_logger.h"
#include "engine/platform/clock.h"
#include "engine/platform/folders.h"
#include "engine/platform/log.h"
#include "engine/scene/main_thread.h"
#include "engine/store/keyed_save_file.h"

namespace Core::FileUtilities {
namespace {

constexpr std::int64_t TicksPerSecond = 10'000'000;

std::string Resolve(const std::string& filePath, bool isAbsolutePath) {
  return isAbsolutePath ? filePath : GetSavablePath(filePath);
}

// The path is resolved at once, because the folders are gone when the run ends.
struct SafeDataSave {
  std::string data;
  std::string filePath;
};

bool Perform(const SafeDataSave& save) {
  try {
    Files::Write(save.filePath, save.data);
    KeyedSaveFile::Forget(save.filePath);
    return true;
  } catch (const StoreError& failure) {
    engine::Log::Error(failure.what());
    return false;
  }
}

// Both maps go by the path as the caller gave it.
class WriteThrottle {
 public:
  ~WriteThrottle() {
    for (const auto& [key, save] : dicCacheSafeLater) Perform(save);
  }

  bool Save(const std::string& key, SafeDataSave save) {
    if (IsTooSoon(key)) {
      dicCacheSafeLater[key] = std::move(save);
      WatchHeldBackWrites();
      return true;
    }
    Forget(key);
    CoreLogger::Log(save.filePath);
    // A refused write starts no waiting time: its retry would be held back and look like a success.
    if (!Perform(save)) return false;
    dicSaveTime[key] = Clock::CalendarTicks();
    return true;
  }

  void Forget(const std::string& key) { dicCacheSafeLater.erase(key); }

 private:
  bool IsTooSoon(const std::string& key) const {
    const auto last = dicSaveTime.find(key);
    if (last == dicSaveTime.end()) return false;
    const std::int64_t elapsed = Clock::CalendarTicks() - last->second;
    return elapsed >= 0 && elapsed <= TicksPerSecond;
  }

  // Every frame while a write is held back, saves it again: it goes through, or is held back once more.
  void WatchHeldBackWrites() {
    if (std::exchange(_isWatching, true)) return;
    MainThread::Post([this] {
      _isWatching = false;
      for (auto& [key, save] : std::exchange(dicCacheSafeLater, {})) Save(key, std::move(save));
    });
  }

  std::map<std::string, std::int64_t> dicSaveTime;
  std::map<std::string, SafeDataSave> dicCacheSafeLater;
  bool _isWatching = false;
};

}  // namespace

std::string GetSavablePath(const std::string& relativeFilePath) {
  return Folders::Writable() + "/" + relativeFilePath;
}

bool SaveFile(std::string_view bytes, const std::string& filePath, bool isAbsolutePath) {
  if (filePath.empty()) return false;
  return PerRun<WriteThrottle>().Save(filePath, {std::string(bytes), Resolve(filePath, isAbsolutePath)});
}

void DeleteFile(const std::string& filePath, bool isAbsolutePath) {
  PerRun<WriteThrottle>().Forget(filePath);
  Files::Remove(Resolve(filePath, isAbsolutePath));
}

}  // namespace Core::FileUtilities
