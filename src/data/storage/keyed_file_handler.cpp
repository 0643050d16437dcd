#include "data/storage/keyed_file_handler.h"

#include "data/storage/data_files.h"
#include "data/storage/file_utilities.h"
#include "data/storage/trial_copy.h"
#include "engine/store/keyed_save_file.h"

namespace Core {
namespace {

// False when the file or the key is missing or unreadable.
bool TryRead(const std::string& key, const std::string& path,
             const std::function<void(PropertyReader)>& read) {
  std::shared_ptr<const KeyedSaveFile> file;
  try {
    file = TrialCopy::OpenKeyed(path);
    const std::optional<PropertyReader> value = file ? file->Find(key) : std::nullopt;
    if (value) read(*value);
    return value.has_value();
  } catch (const StoreError& failure) {
    DataFiles::ReportUnreadable(path, (file ? "key \"" + key + "\": " : "") + failure.what());
    return false;
  }
}

}  // namespace

bool KeyedFileHandler::CheckKeyExist(const std::string& key, const std::string& filePath) {
  return TryRead(key, FileUtilities::GetWritablePath(filePath), [](PropertyReader) {});
}

bool KeyedFileHandler::CheckFileExist(const std::string& filePath) {
  return Files::Exists(FileUtilities::GetWritablePath(filePath));
}

void KeyedFileHandler::LoadValue(const std::string& key, const std::string& filePath, Core::SaveType type,
                                 const ValueReader& read) {
  const bool shippedOnly = type == Core::SaveType::Resources || SaveType() == Core::SaveType::Resources;
  if (shippedOnly || !TryRead(key, GetPath(filePath, type), read))
    TryRead(key, GetPath(filePath, Core::SaveType::Resources), read);
}

void KeyedFileHandler::SaveValue(const std::string& key, const std::string& text, const std::string& filePath,
                                 Core::SaveType type) {
  const std::string path = GetPath(filePath, type);
  if (path.empty()) throw StoreError("no folder to save " + filePath + " in");
  // The one file saved so is the player's record, which is saved at every change and keeps as its backup a
  // record that has reached the disk (UserRecordFile).
  KeyedSaveFile::SaveEntry({key, text}, path, Files::Sync::Later);
}

}  // namespace Core
