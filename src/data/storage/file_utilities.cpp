#include "data/storage/file_utilities.h"

#include <chrono>
#include <map>
#include <utility>

#include "core/logging/core_logger.h"
#include "engine/platform/folders.h"
#include "engine/platform/log.h"
#include "engine/scene/main_thread.h"
#include "engine/store/keyed_save_file.h"

namespace Core::FileUtilities {
namespace {

constexpr std::int64_t TicksPerSecond = 10'000'000;

// The calendar's, in units of 100 ns. Neither the frames nor a long frame can bend a second of the throttle.
std::int64_t Now() {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
  return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string Resolve(const std::string& filePath, bool isAbsolutePath) {
  return isAbsolutePath ? filePath : GetSavablePath(filePath);
}

// The path is resolved at once, because the folders are gone when the run ends.
struct SafeDataSave {
  std::string data;
  std::string filePath;
  std::function<void()> whenWritten;
  // Of the last refusal, which is logged only when it changes.
  std::string refusal;
};

bool Perform(SafeDataSave& save) {
  try {
    Files::Write(save.filePath, save.data);
    KeyedSaveFile::Forget(save.filePath);
  } catch (const StoreError& failure) {
    if (std::exchange(save.refusal, failure.what()) != failure.what()) engine::Log::Error(failure.what());
    return false;
  }
  // The bytes are in place whatever the caller's follow-up does.
  if (save.whenWritten) engine::Log::Guard("following up the write of " + save.filePath, save.whenWritten);
  return true;
}

// Both maps go by the path as the caller gave it.
class WriteThrottle {
 public:
  // A write that is refused even now is lost with the run, and its caller never hears that it was written.
  ~WriteThrottle() {
    for (auto& [key, save] : dicCacheSafeLater) Perform(save);
  }

  bool Save(const std::string& key, SafeDataSave save) {
    if (IsTooSoon(key)) {
      HoldBack(key, std::move(save));
      return true;
    }
    dicCacheSafeLater.erase(key);
    CoreLogger::Log(save.filePath);
    // A refused write starts no waiting time: its retry would be held back and look like a success.
    if (!Perform(save)) return false;
    dicSaveTime[key] = Now();
    return true;
  }

  void Forget(const std::string& key) { dicCacheSafeLater.erase(key); }

 private:
  bool IsTooSoon(const std::string& key) const {
    const auto last = dicSaveTime.find(key);
    if (last == dicSaveTime.end()) return false;
    const std::int64_t elapsed = Now() - last->second;
    return elapsed >= 0 && elapsed <= TicksPerSecond;
  }

  void HoldBack(const std::string& key, SafeDataSave save) {
    dicCacheSafeLater[key] = std::move(save);
    WatchHeldBackWrites();
  }

  // Every frame while a write is held back, tries it again. One that the disk refuses stays held back, and is
  // tried again a second later, as long as the run lasts.
  void WatchHeldBackWrites() {
    if (std::exchange(_isWatching, true)) return;
    MainThread::Post([this] {
      _isWatching = false;
      for (auto& [key, save] : std::exchange(dicCacheSafeLater, {})) {
        if (IsTooSoon(key)) {
          HoldBack(key, std::move(save));
        } else if (!Perform(save)) {
          dicSaveTime[key] = Now();
          HoldBack(key, std::move(save));
        } else {
          dicSaveTime[key] = Now();
        }
      }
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

bool SaveFile(std::string_view bytes, const std::string& filePath, bool isAbsolutePath,
              std::function<void()> whenWritten) {
  if (filePath.empty()) return false;
  return PerRun<WriteThrottle>().Save(
      filePath, {std::string(bytes), Resolve(filePath, isAbsolutePath), std::move(whenWritten)});
}

void DeleteFile(const std::string& filePath, bool isAbsolutePath) {
  PerRun<WriteThrottle>().Forget(filePath);
  Files::Remove(Resolve(filePath, isAbsolutePath));
}

}  // namespace Core::FileUtilities
