// The file handler over the engine's keyed save files.
#pragma once

#include "data/storage/file_handler.h"

namespace Core {

class KeyedFileHandler final : public FileHandler {
 public:
  bool CheckKeyExist(const std::string& key, const std::string& filePath) override;
  bool CheckFileExist(const std::string& filePath) override;

 private:
  // A StoreError thrown by `read` counts as an unreadable copy, so `read` can run a second time,
  // on the shipped one. It should keep nothing from a call that throws.
  void LoadValue(const std::string& key, const std::string& filePath, Core::SaveType type,
                 const ValueReader& read) override;
  void SaveValue(const std::string& key, const std::string& text, const std::string& filePath,
                 Core::SaveType type) override;
};

}  // namespace Core
