// Typed values under keys in files: from the folder asked for first, from the shipped copy otherwise.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/enum_names.h"
#include "engine/store/serializer.h"

namespace Core {

// Cloud is the player's writable folder.
NAMED_ENUM(SaveType, None, Streaming, Resources, Cloud);

// The layouts of the game's records are in stored_layouts.h. File paths are relative, with their extension.
class IFileHandler {
 public:
  // Throws a StoreError to have a value treated as unreadable.
  template <class T>
  using Check = std::function<void(const std::optional<T>&)>;

  virtual ~IFileHandler() = default;

  // None when no copy holds the key. An unreadable copy is logged and passed over.
  template <class T>
  std::optional<T> Load(const std::string& key, const std::string& filePath, SaveType type,
                        const Check<T>& check = {}) {
    std::optional<T> result;
    LoadValue(key, filePath, type, [&](PropertyReader stored) {
      std::optional<T> value = ReadStored<T>(stored);
      if (check) check(value);
      result = std::move(value);
    });
    return result;
  }
  // From the shipped copy only.
  template <class T>
  std::optional<T> LoadResrouces(const std::string& key, const std::string& filePath) {
    return Load<T>(key, filePath, SaveType::Resources);
  }
  // Keeps the file's other keys. Throws a StoreError when the file cannot be written. The new content is in
  // place when it returns, so a kill cannot take it, and reaches the disk a moment later, off the frame
  // (Files::Sync::Later); until then a power cut can. A record is stored with a digest of its content, so
  // that a damaged one loads as unreadable rather than as other values.
  template <class T>
  void Save(const std::string& key, const T& value, const std::string& filePath, SaveType type) {
    SaveValue(key, ToStoredText(value), filePath, type);
  }

  // Both tests look at the writable copy only.
  virtual bool CheckKeyExist(const std::string& key, const std::string& filePath) = 0;
  virtual bool CheckFileExist(const std::string& filePath) = 0;
  // While it is Resources, every load reads the shipped copy.
  virtual void SetSaveType(SaveType type) = 0;

 protected:
  using ValueReader = std::function<void(PropertyReader)>;

  virtual void LoadValue(const std::string& key, const std::string& filePath, SaveType type,
                         const ValueReader& read) = 0;
  virtual void SaveValue(const std::string& key, const std::string& text, const std::string& filePath,
                         SaveType type) = 0;
};

class FileHandler : public IFileHandler {
 public:
  static constexpr std::array FromSources{Core::SaveType::Cloud, Core::SaveType::Streaming,
                                          Core::SaveType::Resources};

  // Empty for None.
  static std::string GetPath(const std::string& fileName, Core::SaveType saveType);
  // Finds the first of FromSources that has the file. `dir` is left at the last path tried.
  static bool TryToGetValidPath(const std::string& fileName, std::string& dir);

  Core::SaveType SaveType() const { return _saveType; }
  void SetSaveType(Core::SaveType type) override { _saveType = type; }

 private:
  Core::SaveType _saveType = Core::SaveType::Cloud;
};

}  // namespace Core
